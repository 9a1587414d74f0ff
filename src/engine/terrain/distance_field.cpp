/*
 * Turns a layout of water into a grid of distances to the nearest wall, and reads walls back out
 * of it. The constructor drops unusable water, turns the rest into chains of circles and sizes the
 * grid to fit. It then stamps the water, cuts the islands out of it and roughens the result, in
 * that order, so that islands win over water and their shores are roughened too. At and Away
 * interpolate the finished samples, and Outlines traces where they cross zero.
 */
#include "engine/terrain/distance_field.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/core/log.h"

namespace sandfin {
namespace {

// Circles along a channel are spaced below this, going by the straight line between points: 7
// units make 1 + 2 = 3 steps.
constexpr float kCurveStep = 3;

/// Two stretches of water that meet are rounded into each other over this distance.
constexpr float kJoinRadius = 2.5F;
constexpr float kFarthest = 1500;

/// Circles `[x, z, radius]` along a channel, close enough to be joined by straight lines.
std::vector<Vec3> CirclesAlong(const std::vector<Vec3>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  // Halves the width to a radius. Clamping the index repeats the end points, as the spline needs a
  // neighbour on both sides.
  const auto at = [&](int i) { return points[Clamp(i, 0, last)] * Vec3(1, 1, 0.5F); };
  std::vector<Vec3> circles;
  for (int i = 0; i < last; ++i) {
    const int steps = 1 + FloorToInt(glm::distance(Vec2(at(i)), Vec2(at(i + 1))) / kCurveStep);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      circles.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
    }
  }
  // Each stretch stops short of its end, where the next begins, so the last point is added here. A
  // single point, such as a bay, becomes one circle.
  if (last >= 0) circles.push_back(at(last));
  return circles;
}

/// The larger of the two, with the corner between them rounded off.
float SmoothMax(float a, float b) {
  const float overlap = std::max(kJoinRadius - std::abs(a - b), 0.F);
  // Two equal distances gain 2.5 * 2.5 / 10 = 0.625; from a difference of 2.5 on, this is the
  // plain maximum.
  return std::max(a, b) + overlap * overlap / (4 * kJoinRadius);
}

}  // namespace

void TerrainLayout::Describe(Type<TerrainLayout>& type) {
  type.Field("channels", &TerrainLayout::channels)
      .Field("bays", &TerrainLayout::bays)
      .Field("islands", &TerrainLayout::islands)
      .Field("roughness", &TerrainLayout::roughness)
      .Field("seed", &TerrainLayout::seed);
}

void DistanceField::VisitNear(Vec2 min, Vec2 max, const auto& visit) const {
  // Clamping to the grid comes before the conversion to integers, so nothing negative is truncated
  // towards zero. `end` is exclusive.
  const Vec2Int first = glm::clamp(min - kReach - _origin, Vec2(0), Vec2(_size));
  const Vec2Int end = glm::clamp(max + kReach + 1.F - _origin, Vec2(0), Vec2(_size));
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) visit(y * _size.x + x, _origin + Vec2(x, y));
  }
}

DistanceField::DistanceField(const TerrainLayout& layout) {
  std::vector<std::vector<Vec3>> waters = layout.channels;
  // Doubled because CirclesAlong takes the third number for a width and halves it.
  for (const Vec3& bay : layout.bays) waters.push_back({bay * Vec3(1, 1, 2)});
  // An empty channel passes the check and is dropped without an error. The limit on distance also
  // bounds the size of the grid.
  std::erase_if(waters, [](const std::vector<Vec3>& points) {
    const bool isSound = std::ranges::all_of(
        points, [](const Vec3& point) { return point.z > 0 && glm::length(point) < kFarthest; });
    if (!isSound) Log::Error("[Terrain] Water needs a width, and to lie within {}.", kFarthest);
    return !isSound || points.empty();
  });

  Vec2 min = waters.empty() ? Vec2(0) : Vec2(waters[0][0]);
  Vec2 max = min;
  for (std::vector<Vec3>& water : waters) {
    water = CirclesAlong(water);
    for (const Vec3& circle : water) {
      min = glm::min(min, Vec2(circle) - circle.z);
      max = glm::max(max, Vec2(circle) + circle.z);
    }
  }
  // A whole-numbered origin puts samples on whole world coordinates. The margin of kReach keeps
  // walls off the border, and without any water this still gives a grid of 25 by 25 samples, all
  // rock.
  _origin = glm::floor(min - kReach);
  _size = glm::ceil(max + kReach - _origin) + 1.F;
  _samples.assign(_size.x * _size.y, -kReach);

  for (const std::vector<Vec3>& water : waters) AddWater(water);
  for (const Vec3& island : layout.islands) AddIsland(island);
  Roughen(Clamp(layout.roughness, 0, kReach / 4), layout.seed);
}

void DistanceField::AddWater(const std::vector<Vec3>& circles) {
  // One channel is gathered with a plain maximum first. Joining its own overlapping stretches by
  // SmoothMax would widen it. The starting value lies below the cut-off, so untouched samples are
  // skipped at the end.
  std::vector<float> depths(_samples.size(), -kReach - kJoinRadius);
  for (std::size_t i = 0; i < circles.size(); ++i) {
    const Vec3 from = circles[i];
    const Vec3 to = circles[std::min(i + 1, circles.size() - 1)];
    // Divided by the squared length, so that the dot product below runs from 0 at `from` to 1 at
    // `to`. The minimum covers the last circle, which is paired with itself.
    const Vec2 along = Vec2(to - from) / std::max(SqrLength(Vec2(to - from)), 1e-6F);
    const float radius = std::max(from.z, to.z);
    const auto stamp = [&](int index, Vec2 point) {
      const Vec3 nearest = Lerp(from, to, glm::dot(point - Vec2(from), along));
      depths[index] = std::max(depths[index], nearest.z - glm::distance(point, Vec2(nearest)));
    };
    VisitNear(Vec2(glm::min(from, to)) - radius, Vec2(glm::max(from, to)) + radius, stamp);
  }
  for (std::size_t i = 0; i < depths.size(); ++i) {
    if (depths[i] > -kReach) _samples[i] = std::min(SmoothMax(_samples[i], depths[i]), kReach);
  }
}

void DistanceField::AddIsland(Vec3 circle) {
  VisitNear(Vec2(circle) - circle.z, Vec2(circle) + circle.z, [&](int index, Vec2 point) {
    // The old sample is the upper limit, so an island can only take water away. One unit from the
    // centre of an island of radius 3 the value is -2: a sample of 5 becomes -2, while one of -6
    // stays.
    _samples[index] =
        Clamp(glm::distance(point, Vec2(circle)) - circle.z, -kReach, _samples[index]);
  });
}

void DistanceField::Roughen(float amount, int seed) {
  VisitNear(Area().Min(), Area().Max(), [&](int index, Vec2 point) {
    // Full strength up to 6 units from a wall, half at 9 and none at 12. With the amount held to
    // kReach / 4 = 3, no sample is pushed past kReach.
    const float nearness = Clamp01(2 - 2 * std::abs(_samples[index]) / kReach);
    if (nearness == 0) return;
    const Vec2 place = point * 0.21F + seed % 1000 * 7.3F;
    _samples[index] += Clamp(4 * GradientNoise(place.x, place.y) - 2, -1, 1) * amount * nearness;
  });
}

float DistanceField::At(Vec2 point) const {
  if (!Area().Contains(point)) return -kReach;
  // A point on the far edge uses the last cell, with a weight of 1, instead of reading past the
  // grid.
  const Vec2Int cell = glm::min(Vec2Int(point - _origin), _size - 2);
  const Vec2 t = point - _origin - Vec2(cell);
  return Lerp(Lerp(Sample(cell), Sample(cell + Vec2Int(1, 0)), t.x),
              Lerp(Sample(cell + Vec2Int(0, 1)), Sample(cell + 1), t.x), t.y);
}

Vec2 DistanceField::Away(Vec2 point) const {
  const auto rise = [&](Vec2 step) { return At(point + step) - At(point - step); };
  return Normalized(Vec2(rise({0.5F, 0}), rise({0, 0.5F})));
}

// Marching squares. Going clockwise round a cell, a wall runs from a side that leads out of the
// water to the next side that leads back into it.
std::vector<std::vector<Vec2>> DistanceField::Outlines() const {
  struct Link {
    Vec2 point;
    int nextSide;
  };
  std::map<int, Link> links;
  const Vec2Int corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < (_size.x - 1) * (_size.y - 1); ++i) {
    const Vec2Int cell(i % (_size.x - 1), i / (_size.x - 1));
    const auto corner = [&](int k) { return cell + corners[k % 4]; };
    const auto isWater = [&](int k) { return Sample(corner(k)) > 0; };
    const auto side = [&](int k) {
      const Vec2Int twiceMiddle = corner(k) + corner(k + 1);
      // Twice the middle of a side is a whole number and the same from both cells that share it,
      // which is how links of neighbouring cells find each other.
      return twiceMiddle.y * 2 * _size.x + twiceMiddle.x;
    };
    for (int out = 0; out < 4; ++out) {
      if (!isWater(out) || isWater(out + 1)) continue;
      // Ends at the latest on coming round to corner `out`, which is water. Where water fills two
      // opposite corners, each rock corner is cut off by itself and the water stays connected.
      int in = out + 1;
      while (!isWater(in + 1)) ++in;
      // The point where the distance is zero: between samples of 1 and -3 it lies a quarter of the
      // way along.
      const float t = InverseLerp(Sample(corner(out)), Sample(corner(out + 1)), 0);
      links[side(out)] = {_origin + Lerp(Vec2(corner(out)), Vec2(corner(out + 1)), t), side(in)};
    }
  }

  std::vector<std::vector<Vec2>> outlines;
  while (!links.empty()) {
    std::vector<Vec2>& outline = outlines.emplace_back();
    // Each link is erased as it is followed, so a line ends on returning to its first side, and
    // its first point is not repeated.
    for (auto link = links.begin(); link != links.end();) {
      outline.push_back(link->second.point);
      const int nextSide = link->second.nextSide;
      links.erase(link);
      link = links.find(nextSide);
    }
  }
  return outlines;
}

}  // namespace sandfin
