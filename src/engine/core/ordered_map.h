/*
 * Stores pairs in one vector, and operator[], contains and the mutable look-up go through the
 * const Find. Keys stay unique as long as entries are added by operator[] and nobody changes a key
 * while iterating.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace sandfin {

/// A small map that keeps its entries in the order they were added. Look-up is linear.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  // A repeated key keeps its first position and takes its last value.
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  // Adds a default value when the key is missing. That may move the entries, so earlier pointers,
  // references and iterators no longer hold.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : _entries.emplace_back(key, Value()).second;
  }

  const Value* Find(const Key& key) const {
    const auto entry = std::ranges::find(_entries, key, &value_type::first);
    return entry == _entries.end() ? nullptr : &entry->second;
  }

  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  bool contains(const Key& key) const { return Find(key) != nullptr; }
  bool erase(const Key& key) {
    // The key is captured by copy because the argument may refer to an entry that moves during the
    // erasure.
    return std::erase_if(_entries, [key](const value_type& e) { return e.first == key; }) > 0;
  }
  void clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  // Order counts: the same pairs added in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> _entries;
};

}  // namespace sandfin
