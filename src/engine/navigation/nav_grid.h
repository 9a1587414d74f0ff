#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace sandfin {

/// A level grid about its object's position that knows where solid colliders are in the way, for
/// `PathAgent`s to find their way by. A scene needs at most one.
class NavGrid : public Component {
 public:
  static void Describe(Type<NavGrid>& type);

  /// The enabled grid, if there is one.
  static Ref<NavGrid> Active();

  /// Forgets what it knew of the colliders. Each cell is probed when a search first reaches it.
  void Scan();

  /// The corners of a short way, ending at the goal. Outside the grid nothing is in the way. When
  /// there is no way, it leads as near as it can get and goes straight on from there.
  std::vector<Vec3> FindPath(Vec3 start, Vec3 goal);

  Vec2 size{100};  ///< Along x and z.
  float cellSize = 1.5F;
  float clearance = 1;       ///< How far ways keep from obstacles.
  float probeHeight = 1.5F;  ///< Above the grid, and more than the clearance to miss the ground.
  LayerMask obstacles = LayerMask::Only(0);

 private:
  enum class Cell : std::uint8_t { Unknown, Open, Blocked };

  void OnEnable() override;
  Vec2Int CellAt(Vec3 point) const;
  Vec3 CenterOf(Vec2Int cell) const;
  bool Contains(Vec2Int cell) const;
  int IndexOf(Vec2Int cell) const { return cell.y * _count.x + cell.x; }
  bool IsOpen(Vec2Int cell);
  bool IsLineOpen(Vec3 from, Vec3 to);
  std::vector<Vec3> Search(Vec2Int start, Vec2Int goal);

  Vec3 _corner{0};
  Vec2Int _count{0};
  std::vector<Cell> _cells;
};

}  // namespace sandfin
