/*
 * Builds a flat strip of triangles along a row of world points and turns it towards the camera,
 * anew for each draw. The base class does the drawing and the bounds, and gets its points from
 * `WorldPoints`: a line gives its fixed list, a trail the marks that it drops as its object moves.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/time.h"

namespace sandfin {

void RibbonRenderer::Describe(Type<RibbonRenderer>& type) {
  type.Base<Renderer>()
      .Field("startWidth", &RibbonRenderer::startWidth)
      .Field("endWidth", &RibbonRenderer::endWidth)
      .Field("startColor", &RibbonRenderer::startColor)
      .Field("endColor", &RibbonRenderer::endColor);
}

Bounds RibbonRenderer::WorldBounds() const {
  const std::vector<Vec3> points = WorldPoints();
  // Starting at a real point keeps the world's origin out of the box. Without points the box sits
  // at the object.
  const Vec3 first = points.empty() ? GetTransform().Position() : points[0];
  Bounds bounds{first, first};
  for (const Vec3& point : points) bounds.Include(point);
  // The strip reaches half its width to either side of the points.
  const float margin = std::max(startWidth, endWidth) / 2;
  return {bounds.min - margin, bounds.max + margin};
}

void RibbonRenderer::Draw(const Camera& camera) {
  const std::vector<Vec3> points = WorldPoints();
  // One point has no direction, and `last` would be 0 in the division below.
  if (points.size() < 2) return;
  const std::uint32_t last = points.size() - 1;
  const Transform& eye = camera.GetTransform();

  Geometry ribbon;
  for (std::uint32_t i = 0; i <= last; ++i) {
    const float t = static_cast<float>(i) / last;
    // The direction runs from the point before to the one after. With four points, point 2 uses 1
    // and 3, while the last uses 2 and 3. The maximum is taken before subtracting, as an unsigned
    // 0 would wrap.
    const Vec3 along = points[std::min(i + 1, last)] - points[std::max(i, 1U) - 1];
    // Lines of sight are parallel in an orthographic view and spread from the eye otherwise.
    const Vec3 sight = camera.orthographic ? eye.Forward() : points[i] - eye.Position();
    const Vec3 side = Normalized(glm::cross(sight, along)) * Lerp(startWidth, endWidth, t) / 2.F;
    const Color32 color = Color32::From(Lerp(startColor, endColor, t));
    ribbon.vertices.push_back({points[i] - side, {t, 0}, color});
    ribbon.vertices.push_back({points[i] + side, {t, 1}, color});
    if (i == last) break;
    // Each point adds two vertices, so section 1 uses 2, 3, 5 and 2, 5, 4. The last point starts
    // no section.
    for (const std::uint32_t corner : {0, 1, 3, 0, 3, 2}) ribbon.indices.push_back(2 * i + corner);
  }

  const Material& material = SharedMaterial() ? *SharedMaterial() : Graphics::FlatMaterial();
  RenderState state = material.state;
  // The flat material ignores depth, but a ribbon in the world must still vanish behind nearer
  // things. The change is made to a copy of the state.
  state.depthTest |= !SharedMaterial();
  Graphics::DrawTriangles(ribbon.vertices, ribbon.indices, material,
                          {.properties = &properties, .state = state});
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Base<RibbonRenderer>()
      .Field("points", &LineRenderer::points)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
  std::vector<Vec3> inWorld = points;
  if (useWorldSpace) return inWorld;
  for (Vec3& point : inWorld) point = GetTransform().TransformPoint(point);
  return inWorld;
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Base<RibbonRenderer>()
      .Field("time", &TrailRenderer::time)
      .Field("minDistance", &TrailRenderer::minDistance)
      .Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::OnLateFrame() {
  while (!_marks.empty() && Time::Now() - _marks.back().time > time) _marks.pop_back();
  const Vec3 here = GetTransform().Position();
  // At rest no marks are added, so the old ones expire and the trail shrinks away.
  const bool hasMoved = _marks.empty() || glm::distance(_marks[0].position, here) >= minDistance;
  if (emitting && hasMoved) _marks.push_front({here, Time::Now()});
}

void TrailRenderer::OnDisable() {
  // Without the clearing, a trail enabled elsewhere could stretch from its old place to the new
  // one.
  RibbonRenderer::OnDisable();
  Clear();
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
  std::vector<Vec3> points;
  const Vec3 here = GetTransform().Position();
  // The object is usually a little beyond its newest mark, so its own position leads the ribbon.
  // It is left out where it equals that mark, which would make a section of no length.
  if (emitting && !_marks.empty() && _marks[0].position != here) points.push_back(here);
  for (const Mark& mark : _marks) points.push_back(mark.position);
  return points;
}

}  // namespace sandfin
