#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace sandfin {

/// A small generator whose numbers depend on its seed alone, on every machine.
class RandomSequence {
 public:
  explicit RandomSequence(std::uint64_t seed) : _state(seed) {}

  /// In [0, 1).
  float Value();
  float Range(float min, float max);

  /// In [min, max); min when that is empty.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

 private:
  std::uint64_t Next();

  std::uint64_t _state;
};

/// The sequence that all game rules draw from. What only decorates keeps a sequence of its own, so
/// that drawing or not drawing never changes a run.
RandomSequence& Random();

}  // namespace sandfin
