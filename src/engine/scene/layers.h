#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/type.h"

namespace sandfin {

/// A set of the 32 layers. Content writes it as a list of layer names, or as "all".
struct LayerMask {
  static void Describe(Type<LayerMask>& type);
  static constexpr LayerMask All() { return {~0U}; }
  static constexpr LayerMask Only(int layer) { return {1U << layer}; }

  bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
  bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};

/// The number of a layer, by its name in the pack's project file.
std::optional<int> FindLayer(std::string_view name);

/// Reads a layer's name.
int ReadLayer(const Json& json, Reader& reader);

}  // namespace sandfin
