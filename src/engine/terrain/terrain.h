#pragma once

#include "engine/render/renderer.h"
#include "engine/terrain/distance_field.h"
#include "engine/terrain/terrain_look.h"

namespace sandfin {

/// A level's ground: sand at y = 0 wherever the layout has water, and rock without end around it.
/// It lies in world coordinates whatever its transform. When created it gains two colliders on
/// layer 0, the children "Walls", tagged "Rock", and "Seabed". Its meshes are made square by square
/// as cameras come to see them, and let go of once they have long been out of sight. The squares
/// in view are drawn in one call for each material; what is strewn over them, only where the water
/// has not yet hidden it.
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
  using Place = std::pair<int, int>;

  /// The triangles of one square that one material draws. Only the runs that join them are drawn,
  /// so these never reach the graphics memory.
  struct Batch {
    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> mesh;
    Place place;
    bool isScenery = false;
  };

  struct Chunk {
    std::vector<Batch> batches;
    std::int64_t lastSeenFrame = 0;
  };

  /// The batches of one material in view, joined in their drawing order.
  struct Run {
    Run() { mesh.isReadable = false; }

    std::vector<Place> places;
    Mesh mesh;
    std::int64_t lastDrawnFrame = 0;
  };

  Chunk& ChunkAt(Vec2Int place);
  std::vector<const Batch*> BatchesInView(const Camera& camera);
  void DrawRun(const Camera& camera, std::span<const Batch* const> batches);
  void Forget();

  TerrainLayout _layout;
  TerrainLook _look;
  mutable std::optional<DistanceField> _field;
  std::map<Place, Chunk> _chunks;
  std::map<std::pair<ObjectId, ObjectId>, Run> _runs;  ///< By camera and material.
};

}  // namespace sandfin
