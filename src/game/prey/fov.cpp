/*
 * Decides each frame whether a target is in sight, and draws the matching cone. Detection gathers
 * the colliders nearby, tests angle and line of sight, and leaves its answer in a public flag that
 * the prey reads. Drawing happens in the late frame and has two steps that must keep their order:
 * the sweep fills _viewPoints, then the mesh is built from them.
 */
#include "game/prey/fov.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/game_data.h"
#include "game/level/game_manager.h"

namespace sandfin {

void Fov::Describe(Type<Fov>& type) {
  type.Field("_viewRadius", &Fov::_viewRadius)
      .Field("_height", &Fov::_height)
      .Field("_viewAngle", &Fov::_viewAngle)
      .Field("_targetMask", &Fov::_targetMask)
      .Field("_obstacleMask", &Fov::_obstacleMask)
      .Field("_meshResolution", &Fov::_meshResolution)
      .Field("_edgeResolveIterations", &Fov::_edgeResolveIterations)
      .Field("_edgeDstThreshold", &Fov::_edgeDstThreshold)
      .Field("_maskCutawayDst", &Fov::_maskCutawayDst)
      .Field("_viewMeshRenderer", &Fov::_viewMeshRenderer);
}

void Fov::OnCreate() {
  _viewMesh = std::make_shared<Mesh>();
  _viewMesh->SetName("View Mesh");
  if (!_viewMeshRenderer) return;
  _viewMeshRenderer->mesh = _viewMesh;
  _viewMeshRenderer->SetEnabled(GameData::Current()._showPreyVisionCones);
}

void Fov::OnFrame() {
  // Without a player the flag keeps its last value.
  if (!GameManager::_pPlayer()) return;
  const auto nearby = Physics::OverlapSphere(GetTransform().Position(), _viewRadius, _targetMask);
  _pHasPlayerInFov = std::ranges::any_of(nearby, [this](const Ref<Collider>& target) {
    return Sees(target->GetTransform().Position());
  });
}

bool Fov::Sees(Vec3 target) const {
  const Vec3 eye = GetTransform().Position();
  // The angle is measured to one side of forward, so a _viewAngle of 60 draws 30 degrees a side
  // but sees up to 45. The ray ends at the target, so an obstacle behind it does not block the
  // view.
  return Angle(GetTransform().Forward(), Normalized(target - eye)) < 0.75F * _viewAngle &&
         !Physics::Raycast(eye, target - eye, glm::distance(eye, target), _obstacleMask);
}

void Fov::OnLateFrame() {
  SweepOutline();
  BuildMesh();
}

Fov::ViewCastInfo Fov::ViewCast(float yaw) const {
  const Vec3 eye = GetTransform().Position() + kUp * _height;
  // Yaw 0 points along +Z and yaw 90 along +X. The ray stays level however the prey is pitched.
  const Vec3 direction(std::sin(yaw * kDegToRad), 0, std::cos(yaw * kDegToRad));
  const auto hit = Physics::Raycast(eye, direction, _viewRadius, _obstacleMask, Triggers::Ignore);
  if (hit) return {true, hit->point, hit->distance, yaw};
  return {false, eye + direction * _viewRadius, _viewRadius, yaw};
}

bool Fov::IsEdgeBetween(const ViewCastInfo& a, const ViewCastInfo& b) const {
  // Two hits at very different distances count as an edge too, since the rays then end on separate
  // surfaces. Two misses never do.
  return a._hit != b._hit || (a._hit && std::abs(a._dst - b._dst) > _edgeDstThreshold);
}

Fov::EdgeInfo Fov::FindEdge(const ViewCastInfo& first, const ViewCastInfo& second) const {
  EdgeInfo edge;
  float minAngle = first._angle;
  float maxAngle = second._angle;
  for (int i = 0; i < _edgeResolveIterations; ++i) {
    const ViewCastInfo middle = ViewCast((minAngle + maxAngle) / 2);
    // Halves the gap, always comparing with the first ray. Between yaws 10 and 12 the first try is
    // 11, then 10.5 if that was past the edge, or 11.5 if not. A side that no try landed on stays
    // empty.
    const bool isPastEdge = IsEdgeBetween(first, middle);
    (isPastEdge ? maxAngle : minAngle) = middle._angle;
    (isPastEdge ? edge._pointB : edge._pointA) = middle._point;
  }
  return edge;
}

void Fov::SweepOutline() {
  // 60 degrees at 0.5 rays a degree make 30 steps and so 31 rays. The minimum of 1 keeps the
  // division below valid.
  const int steps = std::max(RoundToInt(_viewAngle * _meshResolution), 1);
  const float firstYaw = GetTransform().EulerAngles().y - _viewAngle / 2;
  _viewPoints.clear();
  ViewCastInfo previous;
  for (int i = 0; i <= steps; ++i) {
    const ViewCastInfo cast = ViewCast(firstYaw + _viewAngle * static_cast<float>(i) / steps);
    // Edge points go in before the current ray's point, which keeps the outline in order of yaw,
    // as the fan needs.
    if (i > 0 && IsEdgeBetween(previous, cast)) {
      const EdgeInfo edge = FindEdge(previous, cast);
      if (edge._pointA) _viewPoints.push_back(*edge._pointA);
      if (edge._pointB) _viewPoints.push_back(*edge._pointB);
    }
    _viewPoints.push_back(cast._point);
    previous = cast;
  }
}

void Fov::BuildMesh() {
  // The texture runs from the eye (v = 0) to the full reach (v = 1).
  Geometry& fan = _viewMesh->Edit();
  const Vec3 eye = kUp * _height;
  fan.Clear();
  fan.vertices.push_back({.position = eye, .uv = {0.5F, 0}});
  for (const Vec3& point : _viewPoints) {
    const Vec3 local = GetTransform().InverseTransformPoint(point);
    // The texture coordinate uses the distance before the forward shift, so the cutaway does not
    // change it.
    fan.vertices.push_back({.position = local + kForward * _maskCutawayDst,
                            .uv = {0.5F, glm::distance(local, eye) / _viewRadius}});
  }
  // The eye is vertex 0 and the outline starts at 1. Three points give the triangles (0, 1, 2) and
  // (0, 2, 3); fewer than two give none.
  for (std::uint32_t k = 1; k < _viewPoints.size(); ++k) {
    fan.indices.insert(fan.indices.end(), {0, k, k + 1});
  }
  fan.RecalculateNormals();
}

}  // namespace sandfin
