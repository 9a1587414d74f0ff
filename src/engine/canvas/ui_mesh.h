#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace sandfin {

struct UiVertex {
  Vec2 position{0};
  Vec2 uv{0};  ///< From the picture's bottom left.
  Color color = kWhite;
};

/// Flat triangles in a graphic's own space.
struct UiMesh {
  void Clear();

  /// Adds four vertices: bottom left, top left, top right, bottom right.
  void AddQuad(const Rect& place, const Rect& uv = {0, 0, 1, 1}, Color color = kWhite);
  void Append(const UiMesh& other);

  /// What is left on the side of a line that the normal points to.
  UiMesh Clipped(Vec2 point, Vec2 normal) const;
  Rect Extent() const;

  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace sandfin
