#pragma once

#include "engine/core/type.h"

namespace sandfin {

/// Where the water is: channels and bays, less the islands. A channel is a smooth curve through
/// points `[x, z, width]`; a bay or an island is `[x, z, radius]`.
struct TerrainLayout {
  static void Describe(Type<TerrainLayout>& type);

  std::vector<std::vector<Vec3>> channels;
  std::vector<Vec3> bays;
  std::vector<Vec3> islands;
  float roughness = 0.7F;  ///< How far a wall may stray from its line.
  int seed = 1;
};

/// The distance to the nearest wall, positive in the water. Its points are the world's x and z.
class DistanceField {
 public:
  /// Distances are cut off here, on both sides of a wall.
  static constexpr float kReach = 12;

  explicit DistanceField(const TerrainLayout& layout);

  float At(Vec2 point) const;

  /// The direction away from the rock; zero where no wall is within reach.
  Vec2 Away(Vec2 point) const;

  /// Holds all the water, with rock all round.
  Rect Area() const { return Rect::FromCorners(_origin, _origin + Vec2(_size - 1)); }

  /// The walls as closed lines, with the water on their right as seen from above.
  std::vector<std::vector<Vec2>> Outlines() const;

 private:
  /// Calls back with the index and the place of each sample within reach of a box.
  void VisitNear(Vec2 min, Vec2 max, const auto& visit) const;
  void AddWater(const std::vector<Vec3>& circles);
  void AddIsland(Vec3 circle);
  void Roughen(float amount, int seed);
  float Sample(Vec2Int at) const { return _samples[at.y * _size.x + at.x]; }

  Vec2 _origin{0};
  Vec2Int _size{2, 2};
  std::vector<float> _samples;  ///< One unit apart.
};

}  // namespace sandfin
