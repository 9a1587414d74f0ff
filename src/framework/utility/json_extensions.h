#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"

namespace sandfin {

/// A look-up gives a pointer into the tree, or null when it finds nothing.
namespace JsonExtensions {

/// None for an empty text, and after an error for one that is not a JSON object.
std::optional<Json> LoadJson(std::string_view json);

/// Walks members whose names are separated by '.' or '/'.
const Json* JsonAtPath(const Json* root, std::string_view path);
const Json* JsonAtPath(const Json* root, std::span<const std::string> nodes, int startIndex);

/// Selects by a path such as "levels[2].name".
const Json* TryGet(const Json* data, std::string_view key);

}  // namespace JsonExtensions

namespace JsonMapperLite {

/// A tree without JSON nulls: a null member becomes the text "Null", a null element is dropped, and
/// null stands for an object without members. None when no member was read at all. Throws
/// `DataError` for a text that is not JSON.
std::optional<Json> ToObject(std::string_view json);

}  // namespace JsonMapperLite

namespace Extensions {

/// As `JsonMapperLite::ToObject`, but logs the error.
std::optional<Json> LoadJson(std::string_view json);

}  // namespace Extensions
}  // namespace sandfin
