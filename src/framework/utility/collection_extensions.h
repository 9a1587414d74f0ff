#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace sandfin {

/// Where a list is empty, these give its element type's default value.
namespace CollectionExtensions {

template <class List>
void SetCountAtLeast(List& list, int countAtLeast, const typename List::value_type& value = {},
                     const std::function<void(int count)>& onPreAdd = {},
                     const std::function<void(int index)>& onAdded = {}) {
  while (std::ssize(list) < countAtLeast) {
    if (onPreAdd) onPreAdd(static_cast<int>(list.size()));
    list.push_back(value);
    if (onAdded) onAdded(static_cast<int>(list.size()) - 1);
  }
}

template <class List>
List::value_type First(const List& list) {
  return list.empty() ? typename List::value_type() : list.front();
}

template <class List>
List::value_type Last(const List& list) {
  return list.empty() ? typename List::value_type() : list.back();
}

template <class List>
List::value_type GetRandom(const List& list) {
  if (list.empty()) return {};
  return list[Random().Range(0, static_cast<int>(list.size()))];
}

/// -1 when the list does not hold the item.
template <class List>
int IndexOf(const List& list, const typename List::value_type& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  return found == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), found));
}

template <class List>
bool Contains(const List& list, const typename List::value_type& item) {
  return IndexOf(list, item) != -1;
}

/// The action gets a copy of each item, so it may change the list; appended items are visited too.
template <class List>
void ForEach(const List& list, const std::function<void(typename List::value_type)>& action) {
  for (std::size_t i = 0; action && i < list.size(); ++i) action(list[i]);
}

}  // namespace CollectionExtensions

namespace Extensions {

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
    std::swap(list[i], list[Random().Range(0, i + 1)]);
  }
}

}  // namespace Extensions

namespace ListExtensions {

/// Takes a list, or a pointer to one or an optional one.
template <class List>
bool IsNullOrEmpty(const List& list) {
  if constexpr (std::ranges::range<List>) {
    return std::ranges::empty(list);
  } else {
    return !list || std::ranges::empty(*list);
  }
}

/// Adds to a list or a set; false when it holds the item already.
template <class List>
bool SafeAdd(List& list, const typename List::value_type& item) {
  if constexpr (requires { list.insert(item).second; }) {
    return list.insert(item).second;
  } else {
    if (CollectionExtensions::Contains(list, item)) return false;
    list.push_back(item);
    return true;
  }
}

/// Removes the first equal item; false when there is none.
template <class List>
bool SafeRemove(List& list, const typename List::value_type& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

/// Draws from the game's sequence, so that a seed decides the whole run.
template <class T>
void Shuffle(std::deque<T>& queue) {
  Extensions::Shuffle(queue);
}

}  // namespace ListExtensions

namespace EnumerableExtensions {

/// Throws for an empty sequence.
template <std::ranges::forward_range Sequence>
std::ranges::range_value_t<Sequence> Random(Sequence&& sequence) {
  auto kept = std::ranges::begin(sequence);
  const auto end = std::ranges::end(sequence);
  if (kept == end) throw std::logic_error("Cannot get a random element from an empty collection.");
  if constexpr (std::ranges::random_access_range<Sequence>) {
    return kept[sandfin::Random().Range(0, static_cast<int>(std::ranges::distance(sequence)))];
  } else {
    int seen = 1;
    for (auto item = std::next(kept); item != end; ++item) {
      if (sandfin::Random().Range(0, ++seen) == 0) kept = item;
    }
    return *kept;
  }
}

}  // namespace EnumerableExtensions
}  // namespace sandfin
