/*
 * Copies a manager's settings into a map snapshot and converts between world, plane and fog
 * coordinates. A world point first loses its height to become a plane point, and is then scaled
 * and shifted into cells; the way back runs in reverse.
 */
#include "game/fog/map.h"

#include "game/fog/manager.h"
#include "game/fog/utils.h"

namespace sandfin::FoW {

// Later changes to the manager do not show here until this is called again.
void FogOfWarMap::Set(const FogOfWarManager& manager) {
  // At least one cell a side keeps `pixelCount` above zero and `resolution - 1` a valid last cell.
  resolution = glm::max(manager._mapResolution, 1);
  size = manager._mapSize;
  offset = manager._mapOffset;
  pixelSize = resolution.x / size;
  pixelCount = resolution.x * resolution.y;
  plane = manager.plane;
  physics = manager.physics;
  lineOfSightAntiAliasing = manager.lineOfSightAntiAliasing;
  multithreaded = manager._isMultithreaded;
}

namespace FogOfWarConversion {
namespace {

// The common answer for a value outside the enum: an error in the log and the origin.
Vec3 RefusePlane() {
  Log::Error("FogOfWarPlane is an invalid value!");
  return Vec3(0);
}

}  // namespace

Vec2 WorldToFogPlane(Vec3 point, eFogOfWarPlane plane) { return WorldToFogPlane3(point, plane); }

// In XZ, (1, 2, 3) becomes (1, 3, 2), and `FogPlaneToWorld` with 1, 3 and 2 restores it.
Vec3 WorldToFogPlane3(Vec3 point, eFogOfWarPlane plane) {
  switch (plane) {
    case eFogOfWarPlane::XY: return point;
    case eFogOfWarPlane::YZ: return {point.y, point.z, point.x};
    case eFogOfWarPlane::XZ: return {point.x, point.z, point.y};
  }
  return RefusePlane();
}

Vec3 FogPlaneToWorld(float a, float b, float height, eFogOfWarPlane plane) {
  switch (plane) {
    case eFogOfWarPlane::XY: return {a, b, height};
    case eFogOfWarPlane::YZ: return {height, a, b};
    case eFogOfWarPlane::XZ: return {a, height, b};
  }
  return RefusePlane();
}

Vec2 TransformFogPlaneForward(const Transform& transform, eFogOfWarPlane plane) {
  // Normalising after the height is dropped keeps a tilted object's direction at full length.
  const Vec3 facing = plane == eFogOfWarPlane::XZ ? transform.Forward() : transform.Up();
  switch (plane) {
    case eFogOfWarPlane::XY: return Normalized(Vec2(facing.x, facing.y));
    case eFogOfWarPlane::YZ: return Normalized(Vec2(facing.z, facing.y));
    case eFogOfWarPlane::XZ: return Normalized(Vec2(facing.x, facing.z));
  }
  return RefusePlane();
}

Vec2 WorldToFog(Vec2 point, Vec2 offset, Vec2Int resolution, float size) {
  const Vec2 lastCell = resolution - 1;
  // Scaling by the last cell makes the map's edges round onto the first and last cells. With 128
  // cells over 128 units, -64 gives -0.001 and 64 gives 126.999. The factor just under a half puts
  // the centre at 63.499, which rounds to 63 instead of sitting on a tie.
  return (point - offset) * lastCell / size + lastCell * 0.49999F;
}

Vec2 WorldToFog(Vec3 point, eFogOfWarPlane plane, Vec2 offset, Vec2Int resolution, float size) {
  return WorldToFog(WorldToFogPlane(point, plane), offset, resolution, size);
}

Vec2 FogToWorld(Vec2 point, Vec2 offset, Vec2Int resolution, float size) {
  return offset + FogSizeToWorldSize(point - Vec2(resolution) * 0.5F, resolution, size);
}

Vec2 FogSizeToWorldSize(Vec2 cells, Vec2Int resolution, float mapSize) {
  return cells * mapSize / Vec2(resolution);
}

Vec2 WorldSizeToFogSize(Vec2 size, Vec2Int resolution, float mapSize) {
  return size * Vec2(resolution) / mapSize;
}

Vec2 SnapToNearestFogPixel(Vec2 point) {
  // 3.2 becomes 3.4999, which still rounds to cell 3.
  return FogOfWarUtils::ToFloat(FogOfWarUtils::RoundToInt(point)) + 0.4999F;
}

Vec2 SnapWorldPositionToNearestFogPixel(const FogOfWarManager& manager, Vec2 point) {
  // The point is in plane coordinates. On the default map 0 falls in cell 63, snaps to 63.4999 and
  // returns as -0.5001.
  const Vec2 cell = WorldToFog(point, manager._mapOffset, manager._mapResolution, manager._mapSize);
  return FogToWorld(SnapToNearestFogPixel(cell), manager._mapOffset, manager._mapResolution,
                    manager._mapSize);
}

}  // namespace FogOfWarConversion
}  // namespace sandfin::FoW
