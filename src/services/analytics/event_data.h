#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/text.h"

namespace sandfin {

/// A text, number, boolean or enumerator, held in the text form that every provider reports.
struct EventValue {
  EventValue() = default;
  EventValue(std::nullptr_t) {}

  template <class T>
  EventValue(const T& value) : text(ToText(value)) {}

  std::string text;
};

/// An event's details, as in `EventData{{"Region", region}, {"LevelNumber", 3}}`.
using EventData = OrderedMap<std::string, EventValue>;

/// The pairs as "key=value", with the separator between them.
inline std::string JoinPairs(const EventData& data, std::string_view separator) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : data) pairs.push_back(key + "=" + value.text);
  return Join(pairs, separator);
}

}  // namespace sandfin
