/*
 * Finds a way round rocks, barriers and dangers by an A* search over cells one unit wide. `CostAt`
 * prices a place, `Search` finds the way by those prices, and `NextPoint` turns it into one point
 * to steer at. The last search that failed is remembered, to spare flooding the same water again.
 */
#include "playtest/sea_chart.h"

#include <queue>
#include <unordered_map>

#include "engine/terrain/terrain.h"

namespace sandfin {
namespace {

constexpr float kSharkRadius = 0.9F;
constexpr float kElbowRoom = 1.6F;
constexpr std::size_t kLookAhead = 12;

/// The cells are one unit wide, so a cell is its place, rounded.
int KeyOf(Vec2 cell) { return RoundToInt(cell.x) * 4096 + RoundToInt(cell.y); }

}  // namespace

SeaChart::SeaChart() : _terrain(FindFirst<Terrain>()) {}

// Nothing means impassable; a danger only raises the price. With room 1.2, and 4.5 from a danger
// of radius 5, the cost is 3 + 40 * 0.5 = 23.
std::optional<float> SeaChart::CostAt(Vec2 place) const {
  const float room = _terrain->Field().At(place);
  if (room < kSharkRadius) return std::nullopt;
  for (const Test& isInside : _barriers) {
    if (isInside(place)) return std::nullopt;
  }
  float cost = room < kElbowRoom ? 3 : 1;
  for (const auto& [center, radius] : _dangers) {
    cost += 40 * std::max(radius - glm::distance(place, center), 0.0F);
  }
  return cost;
}

bool SeaChart::IsClear(Vec2 from, Vec2 to) const {
  const float length = glm::distance(from, to);
  for (float along = 0.5F; along < length; along += 0.5F) {
    // Only plain open water costs exactly 1, so a tight, dangerous or blocked sample fails alike.
    if (CostAt(Lerp(from, to, along / length)) != 1.0F) return false;
  }
  return true;
}

std::vector<Vec2> SeaChart::Search(Vec2 from, Vec2 near, const Test& isGoal) const {
  struct Visit {
    float cost;
    Vec2 previous;
  };
  struct Lead {
    float estimate;
    float cost;
    Vec2 cell;
    // Turned round because `std::priority_queue` puts the greatest on top, and the lowest estimate
    // must come first.
    bool operator<(const Lead& other) const { return estimate > other.estimate; }
  };

  const Vec2 start = glm::round(from);
  // The failed search reached every cell it could from this start, so if none of them is a goal,
  // another search would fail too. This holds only while the barriers stay the same.
  if (_floodStart == start && std::ranges::none_of(_flooded, isGoal)) return {};
  std::unordered_map<int, Visit> visits{{KeyOf(start), {0, start}}};
  std::vector<Vec2> reached{start};
  std::priority_queue<Lead> leads;
  for (leads.push({0, 0, start}); !leads.empty();) {
    const auto [estimate, cost, cell] = leads.top();
    leads.pop();
    // A cheaper way adds a second lead and leaves the old one in the queue; the old one is passed
    // over here.
    if (cost > visits.at(KeyOf(cell)).cost) continue;
    if (isGoal(cell)) {
      std::vector<Vec2> way{cell};
      while (way.back() != start) way.push_back(visits.at(KeyOf(way.back())).previous);
      return {way.rbegin(), way.rend()};
    }
    for (const Vec2& step :
         {Vec2(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      const Vec2 next = cell + step;
      const std::optional<float> toll = CostAt(next);
      if (!toll) continue;
      const Visit visit{cost + *toll * glm::length(step), cell};
      const auto [known, isNew] = visits.try_emplace(KeyOf(next), visit);
      if (!isNew && known->second.cost <= visit.cost) continue;
      if (isNew) reached.push_back(next);
      known->second = visit;
      leads.push({visit.cost + glm::distance(next, near), visit.cost, next});
    }
  }
  // Reached only when the leads have run out, so the flood is complete.
  _floodStart = start;
  _flooded = std::move(reached);
  return {};
}

std::optional<Vec2> SeaChart::NextPoint(Vec2 from, Vec2 near, const Test& isGoal) const {
  const std::vector<Vec2> way = Search(from, near, isGoal);
  if (way.empty()) return std::nullopt;
  // The start cell is already a goal, so it heads for the exact place.
  if (way.size() == 1) return near;
  std::size_t index = std::min(kLookAhead, way.size() - 1);
  while (index > 2 && !IsClear(from, way[index])) --index;
  // The farthest of the next 12 cells in a clear line, or else the second, clear or not, so that
  // it keeps moving through narrow gaps.
  return way[index];
}

}  // namespace sandfin
