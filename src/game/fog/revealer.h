#pragma once

#include "engine/physics/physics.h"
#include "game/fog/shape.h"

namespace sandfin::FoW {

enum class FogOfWarShapeType { Circle = 0, Box = 1, Mesh = 2 };
enum class FogOfWarLineOfSightCellTest { Center = 0, NearestPoint = 1 };

/// The rays of one batch, and what they hit.
struct FogOfWarUnitRaycasts {
  std::vector<Ray> rays;
  std::vector<std::optional<RayHit>> hits;
};

/// Clears the fog of its team around its object.
class FogOfWarRevealer : public Component {
 public:
  static void Describe(Type<FogOfWarRevealer>& type);

  /// Every enabled revealer, in the order they were enabled.
  static const std::vector<Ref<FogOfWarRevealer>>& registeredUnits() { return _registeredUnits; }
  static void ForgetDestroyed();

  /// The shape as it stands now, with a fresh line of sight; none when it cannot be built. The next
  /// call changes it.
  const FogOfWarShape* GetShape(const FogOfWarManager& manager);

  /// The same with the line of sight that was last worked out.
  FogOfWarShape* CreateShape(const FogOfWarManager& manager);

  FogValue GetVisibility(const FogOfWarManager& manager, const FogOfWarMap& map, Vec2Int cell);

  /// What this revealer alone makes of a place.
  FogValue GetFogValue(Vec3 position);

  int team = 0;
  float brightness = 1;  ///< 0 reveals nothing, and 1 clears fully.
  Vec3 offset{0};        ///< The eye, in the object's own space.
  FogOfWarShapeType shapeType = FogOfWarShapeType::Circle;
  bool snapToPixelCenter = false;
  bool rotateToForward = false;
  bool absoluteCenterPoint = false;  ///< `centerPoint` does not turn with the object.
  Vec2 centerPoint{0};
  Vec2 boxSize{5, 5};  ///< For a mesh, its scale.
  float circleRadius = 5;
  float innerRadius = 1;             ///< The share of the range at which the edge starts to fade.
  float angle = 180;                 ///< To either side of the facing.
  std::shared_ptr<Texture> texture;  ///< Its alpha patterns a box.
  std::shared_ptr<Mesh> mesh;

  LayerMask lineOfSightMask;  ///< Solid colliders on these layers block sight; triggers never do.
  int lineOfSightRaycastCount = 100;
  float lineOfSightPenetration = 0;  ///< How far the view reaches into an obstacle.
  float lineOfSightRaycastAngle = 360;
  float lineOfSightRaycastAngleOffset = 0;
  bool lineOfSightSeeOutsideRange = false;  ///< Whether cells outside the rays' arc are seen.
  bool multithreading = false;              ///< Casts 3D rays as one batch.
  bool cellBased = false;                   ///< Casts a ray at every cell.
  FogOfWarLineOfSightCellTest cellTestPoint = FogOfWarLineOfSightCellTest::NearestPoint;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void FillShape(const FogOfWarManager& manager, FogOfWarShape& shape, bool rotate) const;
  FogOfWarShape* CreateCircle(const FogOfWarManager& manager);
  FogOfWarShape* CreateBox(const FogOfWarManager& manager);
  FogOfWarShape* CreateMesh(const FogOfWarManager& manager);
  void CacheMesh();

  /// The angle of the first ray, clockwise from the plane's up.
  float ArcStart(Vec2 facing, bool rotate) const;

  /// Fills `_distances`; false when they make no difference.
  bool CalculateLineOfSightRays(const FogOfWarManager& manager, const FogOfWarShape& shape);

  /// Fills `_visibleCells`, and gives their width.
  int CalculateLineOfSightCells(const FogOfWarManager& manager, const FogOfWarShape& shape);
  Vec3 CellOffset(const FogOfWarManager& manager, Vec2Int cell) const;

  static inline std::vector<Ref<FogOfWarRevealer>> _registeredUnits;

  std::optional<std::shared_ptr<Mesh>> _lastMesh;  ///< Unset until a mesh is first needed.
  std::vector<Vec3> _meshVertices;
  std::vector<std::uint32_t> _meshIndices;
  Vec2 _meshSize{0};
  FogOfWarUnitRaycasts _multithreadRaycasts;
  std::vector<float> _distances;
  std::vector<bool> _visibleCells;
  std::unique_ptr<FogOfWarShape> _cachedShape;
};

}  // namespace sandfin::FoW
