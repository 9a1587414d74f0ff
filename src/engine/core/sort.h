#pragma once

#include <algorithm>
#include <functional>

namespace sandfin {

/// Sorts a short list by a key, keeping equal items in their order. The standard library's own
/// stable sort does not compile without a deprecation warning.
template <class List, class Key>
void StableSortBy(List& list, const Key& key) {
  for (auto item = list.begin(); item != list.end(); ++item) {
    const auto place =
        std::ranges::upper_bound(list.begin(), item, std::invoke(key, *item), {}, key);
    std::rotate(place, item, std::next(item));
  }
}

}  // namespace sandfin
