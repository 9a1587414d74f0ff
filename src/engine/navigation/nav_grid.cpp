/*
 * Finds ways round colliders on a flat grid whose cells are probed only when needed. A request
 * first tries the straight line, then searches cell by cell and drops the cells that a straight
 * line can skip. Probe results are shared by later requests until the next scan, so colliders that
 * move in between go unnoticed. The last grid enabled is the active one.
 */
#include "engine/navigation/nav_grid.h"

#include <queue>

#include "engine/physics/physics.h"

namespace sandfin {
namespace {

constexpr int kMaxCellsAcross = 1024;

/// Bounds the time of a search for a goal that cannot be reached.
constexpr int kMaxVisits = 4000;

/// Trades a slightly longer way for far fewer cells probed.
constexpr float kGreed = 1.5F;

constexpr int kNeighbours[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                   {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

Ref<NavGrid> activeGrid;

}  // namespace

void NavGrid::Describe(Type<NavGrid>& type) {
  type.Field("size", &NavGrid::size)
      .Field("cellSize", &NavGrid::cellSize)
      .Field("clearance", &NavGrid::clearance)
      .Field("probeHeight", &NavGrid::probeHeight)
      .Field("obstacles", &NavGrid::obstacles);
}

Ref<NavGrid> NavGrid::Active() {
  return activeGrid && activeGrid->IsActiveAndEnabled() ? activeGrid : nullptr;
}

void NavGrid::OnEnable() {
  activeGrid = this;
  Scan();
}

void NavGrid::Scan() {
  // Widens the cells of a large grid to hold their number down: a side of 3000 needs cells of at
  // least 2.93. The field itself is changed.
  cellSize = std::max({cellSize, 0.1F, size.x / kMaxCellsAcross, size.y / kMaxCellsAcross});
  // Rounded up to cover the whole size: 100 in cells of 1.5 gives 67. Even a size of zero keeps
  // one cell.
  _count = glm::max(Vec2Int(glm::ceil(size / cellSize)), 1);
  // The corner with the lowest x and z, at the object's height. Later moves of the object do not
  // count until the next scan.
  _corner = GetTransform().Position() - Vec3(size.x, 0, size.y) / 2.0F;
  _cells.assign(_count.x * _count.y, Cell::Unknown);
}

Vec2Int NavGrid::CellAt(Vec3 point) const {
  const Vec3 inCells = (point - _corner) / cellSize;
  return {FloorToInt(inCells.x), FloorToInt(inCells.z)};
}

Vec3 NavGrid::CenterOf(Vec2Int cell) const {
  return _corner + Vec3(cell.x + 0.5F, 0, cell.y + 0.5F) * cellSize;
}

bool NavGrid::Contains(Vec2Int cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < _count.x && cell.y < _count.y;
}

// Probes an unknown cell and remembers the result, so asking is not free of side effects and
// cannot be const.
bool NavGrid::IsOpen(Vec2Int cell) {
  if (!Contains(cell)) return true;
  Cell& state = _cells[IndexOf(cell)];
  if (state == Cell::Unknown) {
    const Vec3 center = CenterOf(cell) + kUp * probeHeight;
    // At least half a cell, so a small clearance does not leave the middle of a cell's sides
    // unprobed.
    const float radius = std::max(clearance, cellSize / 2);
    const bool isOpen = Physics::OverlapSphere(center, radius, obstacles, Triggers::Ignore).empty();
    state = isOpen ? Cell::Open : Cell::Blocked;
  }
  return state == Cell::Open;
}

bool NavGrid::IsLineOpen(Vec3 from, Vec3 to) {
  // Three samples to a cell's length: a line of 3 over cells of 1.5 takes 6. Beyond the cap the
  // samples of a very long line lie further apart.
  const int steps = Clamp(CeilToInt(glm::distance(from, to) / cellSize * 3), 1, kMaxVisits);
  for (int i = 1; i <= steps; ++i) {
    if (!IsOpen(CellAt(Lerp(from, to, static_cast<float>(i) / steps)))) return false;
  }
  return true;
}

// A best-first search that weighs the cost so far against the straight gap to the goal. It gives
// the cells after the start, up to the goal or the nearest cell visited, and nothing if that is
// the start itself.
std::vector<Vec3> NavGrid::Search(Vec2Int start, Vec2Int goal) {
  struct Node {
    float cost = std::numeric_limits<float>::infinity();
    int from = -1;
    bool isVisited = false;
  };
  const auto cellOf = [&](int index) { return Vec2Int(index % _count.x, index / _count.x); };
  const auto gapOf = [&](int index) { return glm::length(Vec2(goal - cellOf(index))); };

  int nearest = IndexOf(start);
  std::unordered_map<int, Node> nodes = {{nearest, {.cost = 0}}};
  std::priority_queue<std::pair<float, int>> open;
  open.emplace(0, nearest);
  for (int visits = 0; !open.empty() && gapOf(nearest) > 0 && visits < kMaxVisits; ++visits) {
    const int index = open.top().second;
    open.pop();
    // A cell is queued again whenever a cheaper way to it turns up, so later copies of a visited
    // cell are skipped.
    if (std::exchange(nodes[index].isVisited, true)) continue;
    if (gapOf(index) < gapOf(nearest)) nearest = index;
    const Vec2Int cell = cellOf(index);
    for (const auto& [x, y] : kNeighbours) {
      const Vec2Int next = cell + Vec2Int(x, y);
      if (!Contains(next) || !IsOpen(next)) continue;
      // A diagonal step needs both cells beside it open, or the way would cut the corner of an
      // obstacle.
      if (x != 0 && y != 0 && !(IsOpen({next.x, cell.y}) && IsOpen({cell.x, next.y}))) continue;
      const float cost = nodes[index].cost + glm::length(Vec2(x, y));
      Node& node = nodes[IndexOf(next)];
      if (node.isVisited || cost >= node.cost) continue;
      node = {cost, index};
      // The queue gives its largest entry first, hence the minus: cost 2 with gap 4 is queued as
      // -(2 + 1.5 * 4) = -8.
      open.emplace(-(cost + kGreed * gapOf(IndexOf(next))), IndexOf(next));
    }
  }

  std::vector<Vec3> way;
  // Only the start keeps -1 once it is reached by no other cell, so the walk back ends there and
  // leaves it out.
  for (int i = nearest; nodes[i].from >= 0; i = nodes[i].from) way.push_back(CenterOf(cellOf(i)));
  std::ranges::reverse(way);
  return way;
}

std::vector<Vec3> NavGrid::FindPath(Vec3 start, Vec3 goal) {
  if (_cells.empty()) Scan();
  if (IsLineOpen(start, goal)) return {goal};
  // The search needs cells of the grid, so points outside it are moved to the nearest border cell.
  const auto inside = [&](Vec3 point) { return glm::clamp(CellAt(point), Vec2Int(0), _count - 1); };
  std::vector<Vec3> way = Search(inside(start), inside(goal));
  way.push_back(goal);

  // Keeps only the cells past which the way is no longer straight.
  std::vector<Vec3> corners;
  for (std::size_t i = 0; i + 1 < way.size(); ++i) {
    // If the start sees the second cell but not the goal after it, that second cell becomes a
    // corner and the next lines are tried from there.
    if (!IsLineOpen(corners.empty() ? start : corners.back(), way[i + 1]))
      corners.push_back(way[i]);
  }
  corners.push_back(goal);
  return corners;
}

}  // namespace sandfin
