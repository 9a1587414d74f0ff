#pragma once

#include "engine/core/random.h"
#include "engine/terrain/distance_field.h"
#include "engine/terrain/terrain_look.h"

namespace sandfin {

/// Makes the triangles of one square of terrain. The same input gives the same square, and squares
/// meet without a seam.
class ChunkBuilder {
 public:
  static constexpr int kCells = 8;
  static constexpr float kCellSize = 1.25F;
  static constexpr float kSize = kCells * kCellSize;

  /// The triangles that one material draws in a square. Scenery is what is strewn over the ground:
  /// small beside it, and never the horizon.
  struct Batch {
    std::string material;
    Geometry geometry;
    bool isScenery = false;
  };

  struct Recipe {
    const DistanceField& field;
    const TerrainLook& look;
    int seed;
    Vec3 toSun;
    float decoration;  ///< The share of the scatter to keep.
  };

  static std::vector<Batch> Build(const Recipe& recipe, Vec2Int chunk);

 private:
  /// By the name of the material that draws them.
  using Batches = std::map<std::string, Geometry>;

  /// A corner of the rock's facets.
  struct Crag {
    Vec3 position;
    float tier;  ///< 0 on the seabed, 1 on the ledge and 2 on the plateau.
  };

  ChunkBuilder(const Recipe& recipe, Vec2Int chunk) : _recipe(recipe), _chunk(chunk) {}

  void AddSand();
  Vertex SandAt(Vec2 point) const;
  void AddRock();
  Crag CragAt(Vec2Int corner) const;
  void AddFacet(const Crag& a, const Crag& b, const Crag& c);
  void AddScatter(const Scatter& rule, int index);
  void AddCopy(const Scatter& rule, Vec3 ground, RandomSequence& random);

  /// The level ground at a point; none on a cliff.
  std::optional<Vec3> GroundAt(Vec2 point) const;

  /// From 0 to 1, in blotches about this large. Each `layer` is another pattern.
  float Blotches(Vec2 point, float size, int layer) const;
  RandomSequence RandomAt(Vec2Int place, int layer) const;

  const Recipe& _recipe;
  Vec2Int _chunk;
  Geometry _rock;
  Batches _ground;
  Batches _scenery;
};

}  // namespace sandfin
