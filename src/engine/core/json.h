#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/json_fwd.h"
#include "engine/core/type.h"

namespace sandfin {

/// Allows comments and a byte-order mark. Throws `DataError`, naming the source, on anything else
/// that is not JSON and on nesting deep enough to overflow the stack.
Json ParseJson(std::string_view text, std::string_view source);

/// Compact unless an indent is given. Invalid UTF-8 is replaced instead of thrown at.
std::string WriteJson(const Json& json, int indent = -1);

/// A described value as JSON: records by member name, enumerations as numbers.
template <class T>
Json ToJson(const T& value) {
  return ValueTypeOf<T>().Write(&value);
}

/// Reads a stored value: unknown members are ignored, missing ones keep what they hold, and null
/// empties a text, a list or an optional. Throws `DataError` for a value of the wrong type.
template <class T>
void FromJson(const Json& json, T& value, std::string source = "JSON") {
  Reader reader(std::move(source), Reader::Mode::Stored);
  ValueTypeOf<T>().Read(&value, json, reader);
}

}  // namespace sandfin
