#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace sandfin {

class Terrain;

/// Where a place lies on the seabed: its x and z.
inline Vec2 PlaceOf(const Component& thing) {
  const Vec3 position = thing.GetTransform().Position();
  return {position.x, position.z};
}

/// Finds ways through the running level, between its rocks and round whatever is marked.
class SeaChart {
 public:
  using Test = std::function<bool(Vec2)>;

  SeaChart();

  /// Ways go round this unless there is no other.
  void Avoid(Vec2 center, float radius) { _dangers.push_back({center, radius}); }

  /// No way leads into this.
  void Forbid(Test isInside) { _barriers.push_back(std::move(isInside)); }

  /// Whether the straight way meets no rock and nothing that is marked.
  bool IsClear(Vec2 from, Vec2 to) const;

  /// The point to swim straight at, on the best way to somewhere that passes the test; `near` is
  /// roughly where that is. None when there is no way.
  std::optional<Vec2> NextPoint(Vec2 from, Vec2 near, const Test& isGoal) const;

 private:
  struct Danger {
    Vec2 center;
    float radius;
  };

  /// 1 in open water; none where the shark cannot go.
  std::optional<float> CostAt(Vec2 place) const;
  std::vector<Vec2> Search(Vec2 from, Vec2 near, const Test& isGoal) const;

  Ref<Terrain> _terrain;
  std::vector<Danger> _dangers;
  std::vector<Test> _barriers;
  /// The water that a search which found no goal reached from `_floodStart`: a later search from
  /// there finds a goal only among those cells.
  mutable std::optional<Vec2> _floodStart;
  mutable std::vector<Vec2> _flooded;
};

}  // namespace sandfin
