/*
 * Builds and cuts indexed triangle lists. Three indices in a row form a triangle and point into
 * the same mesh's vertices, so quads and meshes that are added have their indices shifted by the
 * number of vertices already there.
 */
#include "engine/canvas/ui_mesh.h"

namespace sandfin {
namespace {

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
}

void UiMesh::AddQuad(const Rect& place, const Rect& uv, Color color) {
  // The indices go first, while the vertex count is still the new quad's base: a second quad gets
  // 4, 5, 6, 6, 7, 4.
  for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(vertices.size() + corner);
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    vertices.push_back({place.Min() + place.Size() * corner, uv.Min() + uv.Size() * corner, color});
  }
}

void UiMesh::Append(const UiMesh& other) {
  for (const std::uint32_t index : other.indices) indices.push_back(vertices.size() + index);
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

UiMesh UiMesh::Clipped(Vec2 point, Vec2 normal) const {
  UiMesh kept;
  for (std::size_t triangle = 0; triangle + 2 < indices.size(); triangle += 3) {
    const auto first = static_cast<std::uint32_t>(kept.vertices.size());
    for (int corner = 0; corner < 3; ++corner) {
      const UiVertex& from = vertices[indices[triangle + corner]];
      const UiVertex& to = vertices[indices[triangle + (corner + 1) % 3]];
      const float fromSide = glm::dot(from.position - point, normal);
      const float toSide = glm::dot(to.position - point, normal);
      if (fromSide > 0) kept.vertices.push_back(from);
      if ((fromSide > 0) != (toSide > 0)) {
        // Only one of the two distances is above zero, so the divisor cannot be zero: distances 3
        // and -1 cut the edge at 3 / 4.
        kept.vertices.push_back(Between(from, to, fromSide / (fromSide - toSide)));
      }
    }
    // One corner inside leaves three vertices and two leave four, so the fan has one or two
    // triangles, and none when nothing was kept.
    for (std::uint32_t last = first + 2; last < kept.vertices.size(); ++last) {
      kept.indices.insert(kept.indices.end(), {first, last - 1, last});
    }
  }
  return kept;
}

Rect UiMesh::Extent() const {
  if (vertices.empty()) return {};
  Vec2 min = vertices.front().position;
  Vec2 max = min;
  for (const UiVertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return Rect::FromCorners(min, max);
}

}  // namespace sandfin
