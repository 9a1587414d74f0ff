/*
 * Finds how far a revealer sees past obstacles, in two separate ways that both cast rays from the
 * shape's eye. One fans rays over an arc and keeps in `_distances` the share of the range that
 * each got through. The other casts towards the cells of a square around the eye and keeps a yes
 * or no for each in `_visibleCells`.
 */
#include "game/fog/manager.h"
#include "game/fog/revealer.h"
#include "game/fog/utils.h"

namespace sandfin::FoW {

using namespace FogOfWarConversion;

namespace {

constexpr float kFullArc = 359;
constexpr float kShortestRay = 1e-5F;

std::optional<RayHit> Cast(eFogOfWarPhysics physics, Ray ray, float range, LayerMask obstacles) {
  return physics == eFogOfWarPhysics::Physics2D
             ? Physics::Raycast2D(ray.origin, ray.direction, range, obstacles, Triggers::Ignore)
             : Physics::Raycast(ray.origin, ray.direction, range, obstacles, Triggers::Ignore);
}

}  // namespace

float FogOfWarRevealer::ArcStart(Vec2 facing, bool rotate) const {
  // An arc of 90 without an offset, for a facing turned 30 clockwise, starts at -45 + 30 = -15.
  const float turn = rotate ? FogOfWarUtils::ClockwiseAngle(FogOfWarUtils::kPlaneUp, facing) : 0;
  return lineOfSightRaycastAngleOffset - lineOfSightRaycastAngle / 2 + turn;
}

bool FogOfWarRevealer::CalculateLineOfSightRays(const FogOfWarManager& manager,
                                                const FogOfWarShape& shape) {
  // Written back to the field. The step divides by the count, and the minimum at the end needs at
  // least one distance.
  const int count = lineOfSightRaycastCount = std::max(lineOfSightRaycastCount, 1);
  const bool is3D = manager.physics == eFogOfWarPhysics::Physics3D;
  if (is3D && manager.plane == eFogOfWarPlane::YZ) return false;

  const float start = ArcStart(shape.foward, rotateToForward);
  const auto ray = [&](int i) {
    // The step is arc / count, so the last ray stops one step short of the end: 4 rays over 360
    // lie 0, 90, 180 and 270 past the start, and none falls on another.
    const float turn = (start + lineOfSightRaycastAngle / count * i) * kDegToRad;
    const eFogOfWarPlane plane = is3D ? manager.plane : eFogOfWarPlane::XY;
    return Ray{shape.eyePosition, FogPlaneToWorld(std::sin(turn), std::cos(turn), 0, plane)};
  };
  const float range = shape.maxLineOfSightDistance;
  const bool isBatched = is3D && multithreading;
  auto& [rays, hits] = _multithreadRaycasts;
  if (isBatched) {
    rays.resize(count);
    for (int i = 0; i < count; ++i) rays[i] = ray(i);
    hits = Physics::RaycastBatch(rays, range, lineOfSightMask, Triggers::Ignore);
  } else {
    _multithreadRaycasts = {};
  }

  _distances.resize(count);
  for (int i = 0; i < count; ++i) {
    const auto hit = isBatched ? hits[i] : Cast(manager.physics, ray(i), range, lineOfSightMask);
    // A hit at 4 with a penetration of 0.5 and a range of 10 gives 0.45; a miss gives 1.
    _distances[i] = hit ? std::min((hit->distance + lineOfSightPenetration) / range, 1.F) : 1;
  }
  // In 3D a partial arc counts even when no ray was blocked, as it has directions outside it.
  return std::ranges::min(_distances) < 1 || (is3D && lineOfSightRaycastAngle < kFullArc);
}

int FogOfWarRevealer::CalculateLineOfSightCells(const FogOfWarManager& manager,
                                                const FogOfWarShape& shape) {
  const float range = shape.maxLineOfSightDistance;
  // With 128 cells across a map of 64, a range of 10 gives a reach of 20 and so a square 41 cells
  // wide.
  const int reach = std::max(RoundToInt(manager._mapResolution.x * range / manager._mapSize), 0);
  const auto canSee = [&](Vec3 way) {
    const float length = glm::length(way);
    if (length > range) return false;
    Ray ray{shape.eyePosition, way};
    if (manager.physics == eFogOfWarPhysics::Physics2D) {
      ray = {WorldToFogPlane3(ray.origin, manager.plane), WorldToFogPlane3(way, manager.plane)};
    }
    // The ray ends short of the cell by the penetration, and the lower limit keeps its length
    // above zero for cells next to the eye.
    const float distance = std::max(length - lineOfSightPenetration, kShortestRay);
    return !Cast(manager.physics, ray, distance, lineOfSightMask);
  };

  _visibleCells.clear();
  // Row by row from the lowest y, the order in which `CellsCanSee` indexes the square.
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      _visibleCells.push_back(canSee(CellOffset(manager, {x, y})));
    }
  }
  return 2 * reach + 1;
}

Vec3 FogOfWarRevealer::CellOffset(const FogOfWarManager& manager, Vec2Int cell) const {
  Vec2 aim = cell;
  if (cellTestPoint == FogOfWarLineOfSightCellTest::NearestPoint) {
    const Vec2 outwards(FogOfWarUtils::Sign(aim.x), FogOfWarUtils::Sign(aim.y));
    aim -= outwards * 0.125F * (manager._mapSize + 0.1F) / Vec2(manager._mapResolution);
  }
  const Vec2 way = FogSizeToWorldSize(aim, manager._mapResolution, manager._mapSize);
  return FogPlaneToWorld(way.x, way.y, 0, manager.plane);
}

}  // namespace sandfin::FoW
