/*
 * Turns layer names from content into numbers and masks. A layer's number is its position in the
 * project's list, so reordering that list changes what the numbers mean.
 */
#include "engine/scene/layers.h"

#include "engine/core/json.h"
#include "engine/scene/content.h"

namespace sandfin {

void LayerMask::Describe(Type<LayerMask>& type) {
  type.Field("bits", &LayerMask::bits).ReadWith([](LayerMask& mask, const Json& json, Reader& in) {
    // Starts afresh, so a list replaces the earlier bits. With the layers "Default" and "Water",
    // ["Water"] gives bits 2.
    mask = json == "all" ? All() : LayerMask();
    if (json == "all") return;
    if (!json.is_array()) in.FailExpecting("a list of layer names, or \"all\"", json);
    for (const Json& name : json) mask.bits |= Only(ReadLayer(name, in)).bits;
  });
}

std::optional<int> FindLayer(std::string_view name) {
  const std::vector<std::string>& layers = Content::Project().layers;
  const auto layer = std::ranges::find(layers, name) - layers.begin();
  // An unknown name yields the list's size, so one test refuses it along with names past the 32nd,
  // which have no bit in a mask.
  if (layer >= std::min<std::ptrdiff_t>(std::ssize(layers), 32)) return std::nullopt;
  return static_cast<int>(layer);
}

int ReadLayer(const Json& json, Reader& reader) {
  const auto layer = json.is_string() ? FindLayer(json.get<std::string>()) : std::nullopt;
  if (!layer) reader.FailExpecting("one of " + Join(Content::Project().layers, ", "), json);
  return *layer;
}

}  // namespace sandfin
