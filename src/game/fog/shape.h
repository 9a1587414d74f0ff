#pragma once

#include <memory>
#include <vector>

#include "game/fog/map.h"

namespace sandfin {
class Mesh;
class Texture;
}  // namespace sandfin

namespace sandfin::FoW {

class FogOfWarShape;

/// Where a shape lies on a map.
struct FogOfWarDrawInfo {
  FogOfWarDrawInfo(const FogOfWarMap& map, const FogOfWarShape& shape);

  /// From cells in the shape's own frame to fog coordinates.
  Vec2 Transform(const FogOfWarShape& shape, Vec2 point) const;
  Vec2 InverseTransform(Vec2Int cell) const;

  bool Contains(Vec2Int cell) const {
    return cell.x >= xMin && cell.x <= xMax && cell.y >= yMin && cell.y <= yMax;
  }
  CellRect Cells() const { return {{xMin, yMin}, {xMax + 1, yMax + 1}}; }

  Vec2 fogCenterPos;
  Vec2Int fogEyePos;
  float cellRadius = 0;  ///< The radius, rounded to whole cells.
  Vec2 fogForward;
  float forwardAngle = 0;      ///< In radians.
  int xMin, xMax, yMin, yMax;  ///< Both ends included.

 private:
  float _sin = 0;
  float _cos = 1;
};

/// What one revealer clears in one cycle. It refers to nothing in the scene, so a copy can be drawn
/// on any thread.
class FogOfWarShape {
 public:
  virtual ~FogOfWarShape() = default;

  /// Half the extent along the map's axes, in world units.
  virtual Vec2 CalculateRadius() const;
  virtual FogValue GetVisibility(const FogOfWarMap& map, Vec2Int cell) const = 0;

  /// Reuses the other's memory when it is of the same kind.
  virtual void CopyTo(std::unique_ptr<FogOfWarShape>& other) const = 0;

  /// Takes the offset from the eye's cell, and the range in cells.
  bool LineOfSightCanSee(Vec2Int offset, float fogRadius, bool antiAliasing) const;

  Vec3 eyePosition{0};
  Vec2 foward{0, 1};
  bool absoluteCenterPoint = false;
  bool rotateToForward = false;
  Vec2 centerPoint{0};
  std::vector<float> lineOfSightRays;  ///< Shares of the range; empty when nothing is in the way.
  float lineOfSightMinAngle = 0;
  float lineOfSightMaxAngle = 0;
  bool lineOfSightSeeOutsideRange = false;
  float maxLineOfSightDistance = 0;
  std::vector<bool> visibleCells;  ///< A square around the eye, or empty.
  int visibleCellsWidth = 0;
  float radius = 0;
  float brightness = 1;
  FogValue maxBrightness = 0;  ///< The value drawn at full strength.
  Vec2 size{0};

 protected:
  bool CanSee(const FogOfWarMap& map, const FogOfWarDrawInfo& info, Vec2Int cell) const;

 private:
  bool RaysCanSee(Vec2 offset, float fogRadius, bool antiAliasing) const;
  bool CellsCanSee(Vec2Int offset) const;
};

/// The shape in the slot, which is replaced when it is of another kind.
template <class Shape>
Shape& ReuseShape(std::unique_ptr<FogOfWarShape>& slot) {
  if (!dynamic_cast<Shape*>(slot.get())) slot = std::make_unique<Shape>();
  return static_cast<Shape&>(*slot);
}

class FogOfWarShapeCircle final : public FogOfWarShape {
 public:
  Vec2 CalculateRadius() const override { return Vec2(radius); }
  FogValue GetVisibility(const FogOfWarMap& map, Vec2Int cell) const override;
  void CopyTo(std::unique_ptr<FogOfWarShape>& other) const override;

  /// For a cell within the bounds.
  FogValue ValueAt(const FogOfWarMap& map, const FogOfWarDrawInfo& info, Vec2Int cell) const;

  /// Directions whose dot product with the facing is at most this are out of view.
  float ViewThreshold() const { return 1 - angle / 90; }

  float innerRadius = 1;
  float angle = 180;
};

class FogOfWarShapeBox final : public FogOfWarShape {
 public:
  FogValue GetVisibility(const FogOfWarMap& map, Vec2Int cell) const override;
  void CopyTo(std::unique_ptr<FogOfWarShape>& other) const override;

  /// Only the main thread may read the texture.
  FogValue ValueAt(const FogOfWarMap& map, const FogOfWarDrawInfo& info, Vec2Int cell,
                   bool readTexture) const;
  FogValue TextureValue(Vec2 uv) const;

  std::shared_ptr<Texture> texture;
  bool pointSample = true;
  bool hasTexture = false;
};

class FogOfWarShapeMesh final : public FogOfWarShape {
 public:
  /// One of the mesh's triangles, in cells.
  struct Triangle {
    /// One without area covers nothing.
    bool Covers(Vec2Int cell) const;

    Vec2Int a, b, c;
    CellRect bounds;  ///< Within the map.
  };

  FogValue GetVisibility(const FogOfWarMap& map, Vec2Int cell) const override;
  void CopyTo(std::unique_ptr<FogOfWarShape>& other) const override;

  int TriangleCount() const { return mesh ? static_cast<int>(indices.size() / 3) : 0; }
  Triangle TriangleAt(const FogOfWarMap& map, const FogOfWarDrawInfo& info, int index) const;
  FogValue ValueAt(const FogOfWarMap& map, const FogOfWarDrawInfo& info, const Triangle& triangle,
                   Vec2Int cell) const;

  std::shared_ptr<Mesh> mesh;
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace sandfin::FoW
