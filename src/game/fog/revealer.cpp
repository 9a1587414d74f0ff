/*
 * Turns a revealer's settings and transform into the shape that the drawer clears from the fog.
 * `CreateShape` refills the one shape in `_cachedShape`, and `GetShape` adds a fresh line of sight
 * to it. The single-cell queries use `CreateShape` alone, so they cast no rays. Enabled revealers
 * stand in a static list that managers and minimaps walk.
 */
#include "game/fog/revealer.h"

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "game/fog/manager.h"
#include "game/fog/utils.h"

namespace sandfin::FoW {

using namespace FogOfWarConversion;

void FogOfWarRevealer::Describe(Type<FogOfWarRevealer>& type) {
  using Self = FogOfWarRevealer;
  type.Field("team", &Self::team)
      .Field("brightness", &Self::brightness)
      .Field("offset", &Self::offset)
      .Field("shapeType", &Self::shapeType)
      .Field("snapToPixelCenter", &Self::snapToPixelCenter)
      .Field("rotateToForward", &Self::rotateToForward)
      .Field("absoluteCenterPoint", &Self::absoluteCenterPoint)
      .Field("centerPoint", &Self::centerPoint)
      .Field("boxSize", &Self::boxSize)
      .Field("circleRadius", &Self::circleRadius)
      .Field("innerRadius", &Self::innerRadius)
      .Field("angle", &Self::angle)
      .Field("texture", &Self::texture)
      .Field("mesh", &Self::mesh)
      .Field("lineOfSightMask", &Self::lineOfSightMask)
      .Field("lineOfSightRaycastCount", &Self::lineOfSightRaycastCount)
      .Field("lineOfSightPenetration", &Self::lineOfSightPenetration)
      .Field("lineOfSightRaycastAngle", &Self::lineOfSightRaycastAngle)
      .Field("lineOfSightRaycastAngleOffset", &Self::lineOfSightRaycastAngleOffset)
      .Field("lineOfSightSeeOutsideRange", &Self::lineOfSightSeeOutsideRange)
      .Field("multithreading", &Self::multithreading)
      .Field("cellBased", &Self::cellBased)
      .Field("cellTestPoint", &Self::cellTestPoint);
}

void FogOfWarRevealer::OnEnable() { _registeredUnits.emplace_back(this); }

// Erasing keeps the order of the rest, and a revealer enabled again goes to the end. The ray
// batch's memory is released too.
void FogOfWarRevealer::OnDisable() {
  std::erase(_registeredUnits, Ref(this));
  _multithreadRaycasts = {};
}

void FogOfWarRevealer::ForgetDestroyed() { std::erase(_registeredUnits, Ref<FogOfWarRevealer>()); }

const FogOfWarShape* FogOfWarRevealer::GetShape(const FogOfWarManager& manager) {
  FogOfWarShape* shape = CreateShape(manager);
  if (!shape) return nullptr;
  // The shape is reused, so the last line of sight is cleared before the early return; a revealer
  // without a mask would otherwise keep old obstacles.
  shape->lineOfSightRays.clear();
  shape->visibleCells.clear();
  shape->visibleCellsWidth = 0;
  if (manager.physics == eFogOfWarPhysics::None || lineOfSightMask == LayerMask()) return shape;

  if (cellBased) {
    shape->visibleCellsWidth = CalculateLineOfSightCells(manager, *shape);
    shape->visibleCells = _visibleCells;
  } else if (CalculateLineOfSightRays(manager, *shape)) {
    // When the rays make no difference the list stays empty.
    shape->lineOfSightRays = _distances;
  }
  return shape;
}

FogOfWarShape* FogOfWarRevealer::CreateShape(const FogOfWarManager& manager) {
  switch (shapeType) {
    case FogOfWarShapeType::Circle: return CreateCircle(manager);
    case FogOfWarShapeType::Box: return CreateBox(manager);
    case FogOfWarShapeType::Mesh: return CreateMesh(manager);
  }
  // A type outside the enum gives no shape, and callers treat that as revealing nothing.
  return nullptr;
}

void FogOfWarRevealer::FillShape(const FogOfWarManager& manager, FogOfWarShape& shape,
                                 bool rotate) const {
  shape.eyePosition = GetTransform().TransformPoint(offset);
  // Only the two coordinates along the map snap; the eye keeps its height.
  if (snapToPixelCenter) {
    const Vec3 eye = WorldToFogPlane3(shape.eyePosition, manager.plane);
    const Vec2 snapped = SnapWorldPositionToNearestFogPixel(manager, eye);
    shape.eyePosition = FogPlaneToWorld(snapped.x, snapped.y, eye.z, manager.plane);
  }
  shape.brightness = brightness;
  // Brightness is inverted because low fog values are clear: 1 becomes 0, and 0 becomes full fog.
  shape.maxBrightness = FogOfWarUtils::ToFogValue(1 - brightness);
  shape.foward = TransformFogPlaneForward(GetTransform(), manager.plane);
  shape.rotateToForward = rotate;
  shape.absoluteCenterPoint = absoluteCenterPoint;
  shape.centerPoint = centerPoint;
  shape.radius = circleRadius;
  shape.size = boxSize;
  // `foward` has to be set by now, since the arc may start from it.
  shape.lineOfSightMinAngle = ArcStart(shape.foward, rotate);
  // The sum is not wrapped: a start of 90 with an arc of 360 ends at 450.
  shape.lineOfSightMaxAngle = shape.lineOfSightMinAngle + lineOfSightRaycastAngle;
  shape.lineOfSightSeeOutsideRange = lineOfSightSeeOutsideRange;
}

FogOfWarShape* FogOfWarRevealer::CreateCircle(const FogOfWarManager& manager) {
  auto& circle = ReuseShape<FogOfWarShapeCircle>(_cachedShape);
  FillShape(manager, circle, /*rotate=*/false);
  circle.innerRadius = innerRadius;
  circle.angle = angle;
  // The farthest the circle can reach from the eye: a centre at (3, 4) with radius 5 gives 10.
  circle.maxLineOfSightDistance = glm::length(centerPoint) + circleRadius;
  return &circle;
}

FogOfWarShape* FogOfWarRevealer::CreateBox(const FogOfWarManager& manager) {
  // This only warns; the box still gets its texture below.
  if (texture && manager._pIsMultithreaded()) {
    Log::Warning("FogOfWarUnit texture shapes are not supported with multithreading.");
  }
  auto& box = ReuseShape<FogOfWarShapeBox>(_cachedShape);
  FillShape(manager, box, rotateToForward);
  box.texture = texture;
  box.hasTexture = texture != nullptr;
  box.pointSample = !texture || texture->filter == TextureFilter::Point;
  // Half the diagonal reaches the corners at any rotation: a 6 by 8 box adds 5 to the centre's
  // distance.
  box.maxLineOfSightDistance = glm::length(centerPoint) + glm::length(boxSize) * 0.5F;
  return &box;
}

FogOfWarShape* FogOfWarRevealer::CreateMesh(const FogOfWarManager& manager) {
  // The optional tells "not cached yet" from "cached as null", so a missing mesh is logged once
  // and not on every call.
  if (!_lastMesh || *_lastMesh != mesh) CacheMesh();
  if (_meshVertices.empty()) return nullptr;
  auto& outline = ReuseShape<FogOfWarShapeMesh>(_cachedShape);
  FillShape(manager, outline, rotateToForward);
  outline.mesh = mesh;
  outline.vertices = _meshVertices;
  outline.indices = _meshIndices;
  outline.maxLineOfSightDistance = glm::length(centerPoint) + glm::length(boxSize * _meshSize);
  return &outline;
}

void FogOfWarRevealer::CacheMesh() {
  // Recorded before the checks, so a failed mesh is not tried again until another is assigned. The
  // pointer is what is compared, so edits inside the same mesh go unnoticed.
  _lastMesh = mesh;
  _meshVertices.clear();
  if (!mesh) return Log::Error("No mesh was specified on FogOfWarUnit.");
  if (mesh->VertexCount() == 0) return Log::Error("Mesh set on FogOfWarUnit is not readable.");

  for (const Vertex& vertex : mesh->Data().vertices) _meshVertices.push_back(vertex.position);
  _meshIndices = mesh->Data().indices;
  // The longer reach to either side of the mesh's origin: bounds from -4 to 2 give 4. As this is
  // measured from the origin, `CreateMesh` does not halve it.
  const Vec3 extent = glm::max(mesh->LocalBounds().max, -mesh->LocalBounds().min);
  _meshSize = {extent.x, extent.z};
}

FogValue FogOfWarRevealer::GetVisibility(const FogOfWarManager& manager, const FogOfWarMap& map,
                                         Vec2Int cell) {
  // This rewrites the cached shape from the current transform, so a pointer from an earlier
  // `GetShape` sees the change.
  const FogOfWarShape* shape = CreateShape(manager);
  return shape ? shape->GetVisibility(map, cell) : kFogged;
}

FogValue FogOfWarRevealer::GetFogValue(Vec3 position) {
  const Ref<FogOfWarManager> manager = FogOfWarManager::GetTeam(team);
  if (!manager) {
    Log::Error("FogOfWarUnit.GetFogValue() failed to find FogOfWarTeam.");
    // With no manager the answer is 0, the value for clear.
    return 0;
  }
  FogOfWarMap map;
  // A fresh map matches the manager's current settings, which `WorldPositionToFogPosition` uses as
  // well.
  map.Set(*manager);
  return GetVisibility(*manager, map, manager->WorldPositionToFogPosition(position));
}

}  // namespace sandfin::FoW
