#include "framework/utility/json_extensions.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace sandfin {
namespace {

std::optional<Json> LoadWith(std::optional<Json> (*parse)(std::string_view),
                             std::string_view json) {
  try {
    if (!json.empty()) return parse(json);
  } catch (const DataError& error) {
    Log::Error("[JsonExtensions] LoadJson: Exception:\n{}", error.what());
  }
  return std::nullopt;
}

std::optional<Json> ParseObject(std::string_view json) {
  Json root = ParseJson(json, "The text");
  if (!root.is_object()) throw DataError("The text is not a JSON object.");
  return std::optional<Json>(std::in_place, std::move(root));
}

const Json* MemberOf(const Json* object, const std::string& name) {
  return object && object->contains(name) ? &object->at(name) : nullptr;
}

/// Takes what follows an opening bracket, as "2]".
const Json* ElementOf(const Json* array, std::string_view subscript) {
  if (!array || !array->is_array() || !subscript.ends_with(']')) return nullptr;
  const auto index = ParseNumber<std::size_t>(subscript.substr(0, subscript.size() - 1));
  return index && *index < array->size() ? &array->at(*index) : nullptr;
}

Json WithoutNulls(const Json& value, bool& loadedAnything) {
  if (!value.is_structured()) return value;
  Json mapped = value.is_array() ? Json::array() : Json();
  for (const auto& [name, item] : value.items()) {
    if (value.is_object()) {
      mapped[name] = item.is_null() ? Json("Null") : WithoutNulls(item, loadedAnything);
      loadedAnything = true;
    } else if (!item.is_null()) {
      mapped.push_back(WithoutNulls(item, loadedAnything));
    }
  }
  return mapped;
}

}  // namespace

std::optional<Json> JsonExtensions::LoadJson(std::string_view json) {
  return LoadWith(ParseObject, json);
}

const Json* JsonExtensions::JsonAtPath(const Json* root, std::string_view path) {
  return JsonAtPath(root, Split(path, "./"), 0);
}

const Json* JsonExtensions::JsonAtPath(const Json* root, std::span<const std::string> nodes,
                                       int startIndex) {
  for (int i = std::max(startIndex, 0); i < std::ssize(nodes); ++i) root = MemberOf(root, nodes[i]);
  return root;
}

const Json* JsonExtensions::TryGet(const Json* data, std::string_view key) {
  for (const std::string& step : Split(key, ".")) {
    const std::vector<std::string> parts = Split(step, "[");
    if (!parts.front().empty()) data = MemberOf(data, parts.front());
    for (const std::string& subscript : std::span(parts).subspan(1))
      data = ElementOf(data, subscript);
  }
  return data;
}

std::optional<Json> JsonMapperLite::ToObject(std::string_view json) {
  const Json root = ParseJson(json, "The text");
  if (!root.is_structured()) Log::Error("Unexpected Token when reading JSONData");
  bool loadedAnything = false;
  Json mapped = WithoutNulls(root, loadedAnything);
  if (!loadedAnything) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(mapped));
}

std::optional<Json> Extensions::LoadJson(std::string_view json) {
  return LoadWith(JsonMapperLite::ToObject, json);
}

}  // namespace sandfin
