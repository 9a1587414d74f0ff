#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace sandfin {

/// Picks items at random, each with a chance in proportion to its weight.
template <class T>
class RandomWeightedOnProbability {
 public:
  void AddEntry(T item, double weight) {
    _accumulatedWeight += weight;
    _entries.push_back({_accumulatedWeight, std::move(item)});
  }

  /// None without entries.
  std::optional<T> GetRandom() {
    const double drawn = _rand.Value() * _accumulatedWeight;
    for (const Entry& entry : _entries) {
      if (entry._accumulatedWeight >= drawn) return entry._item;
    }
    return std::nullopt;
  }

 private:
  struct Entry {
    double _accumulatedWeight;
    T _item;
  };

  std::vector<Entry> _entries;
  double _accumulatedWeight = 0;
  RandomSequence _rand = RandomSequence(Random().Range(0, std::numeric_limits<int>::max()));
};

}  // namespace sandfin
