#pragma once

#include "engine/render/renderer.h"
#include "engine/terrain/distance_field.h"
#include "engine/terrain/terrain_look.h"

namespace sandfin {

/// A level's ground: sand at y = 0 wherever the layout has water, and rock without end around it.
/// It lies in world coordinates whatever its transform. When created it gains two colliders on
/// layer 0, the children "Walls", tagged "Rock", and "Seabed". Its meshes are made square by square
/// as cameras come to see them.
class Terrain : public Renderer {
 public:
  static void Describe(Type<Terrain>& type);

  /// Also there before the terrain's creation hook.
  const DistanceField& Field() const;

  /// Level distance; negative inside the rock, and cut off at `DistanceField::kReach`.
  float DistanceToWall(Vec3 point) const { return Field().At({point.x, point.z}); }

  Bounds WorldBounds() const override;
  void Draw(const Camera& camera) override;
  int Queue() const override;
  void OnCreate() override;
  void OnFieldsChanged() override;

 private:
  struct Batch {
    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> mesh;
  };

  const std::vector<Batch>& ChunkAt(Vec2Int place);
  std::vector<const Batch*> BatchesInView(const Camera& camera);

  TerrainLayout _layout;
  TerrainLook _look;
  mutable std::optional<DistanceField> _field;
  std::map<std::pair<int, int>, std::vector<Batch>> _chunks;
};

}  // namespace sandfin
