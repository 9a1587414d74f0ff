#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace sandfin {
class Transform;
}

namespace sandfin::FoW {

class FogOfWarManager;

enum class eFogOfWarPlane { XY = 0, YZ = 1, XZ = 2 };
enum class eFogOfWarPhysics { None = 0, Physics2D = 1, Physics3D = 2 };
enum class eFogOfWarRenderType { Software = 0, Hardware = 1 };

/// `Visible` is what is in sight now, and `Partial` the clearest that a cell has ever been.
enum class eFogOfWarValueType { Visible = 0, Partial = 1 };

/// A cell's value, from 0 for clear to `kFogged`.
using FogValue = std::uint8_t;
inline constexpr FogValue kFogged = 255;

/// The grid of cells that lies over a level.
struct FogOfWarMap {
  void Set(const FogOfWarManager& manager);

  int IndexOf(Vec2Int cell) const { return cell.x + cell.y * resolution.x; }

  Vec2Int resolution{0};
  float size = 0;
  Vec2 offset{0};
  float pixelSize = 0;  ///< Cells in a world unit.
  int pixelCount = 0;
  eFogOfWarPlane plane = eFogOfWarPlane::XZ;
  eFogOfWarPhysics physics = eFogOfWarPhysics::None;
  bool lineOfSightAntiAliasing = false;
  bool multithreaded = false;
};

/// The cells from `min` up to, but not including, `max`.
struct CellRect {
  Vec2Int min{0};
  Vec2Int max{0};
};

/// Plane coordinates are the world's two along the map; fog coordinates count cells.
namespace FogOfWarConversion {

Vec2 WorldToFogPlane(Vec3 point, eFogOfWarPlane plane);

/// With the height above the plane as z.
Vec3 WorldToFogPlane3(Vec3 point, eFogOfWarPlane plane);
Vec3 FogPlaneToWorld(float a, float b, float height, eFogOfWarPlane plane);
Vec2 TransformFogPlaneForward(const Transform& transform, eFogOfWarPlane plane);

Vec2 WorldToFog(Vec2 point, Vec2 offset, Vec2Int resolution, float size);
Vec2 WorldToFog(Vec3 point, eFogOfWarPlane plane, Vec2 offset, Vec2Int resolution, float size);

/// Not quite the inverse of `WorldToFog`: the two differ by up to a cell.
Vec2 FogToWorld(Vec2 point, Vec2 offset, Vec2Int resolution, float size);
Vec2 FogSizeToWorldSize(Vec2 cells, Vec2Int resolution, float mapSize);
Vec2 WorldSizeToFogSize(Vec2 size, Vec2Int resolution, float mapSize);
Vec2 SnapToNearestFogPixel(Vec2 point);
Vec2 SnapWorldPositionToNearestFogPixel(const FogOfWarManager& manager, Vec2 point);

}  // namespace FogOfWarConversion
}  // namespace sandfin::FoW
