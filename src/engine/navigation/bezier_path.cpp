/*
 * Turns a few points into a smooth curve and answers questions about it by distance in the world.
 * The points are smoothed in the object's space, then moved into the world as samples that carry
 * their running distance. The queries read those samples, which are made on demand and kept until
 * the points change or the object moves.
 */
#include "engine/navigation/bezier_path.h"

namespace sandfin {
namespace {

constexpr int kSamplesPerSpan = 24;

Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const float u = 1 - t;
  return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

/// The curve through the points, as many points close together. The handles of each point lie
/// along the line between its neighbours.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, bool isClosed) {
  const int count = static_cast<int>(points.size());
  // A closed path wraps, so with 3 points index -1 is point 2. An open one repeats its end points.
  const auto at = [&](int i) {
    return points[isClosed ? (i + count) % count : Clamp(i, 0, count - 1)];
  };
  // Both directions are normalized first, so a far neighbour turns the curve no more than a near
  // one.
  const auto heading = [&](int i) {
    return Normalized(Normalized(at(i + 1) - at(i)) + Normalized(at(i) - at(i - 1)));
  };
  std::vector<Vec3> curve = {points.front()};
  for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
    // The handles scale with the span: points 10 apart get handles 3.8 long.
    const float reach = glm::distance(at(i), at(i + 1)) * 0.38F;
    // Starts at 1 because the span's first point is already in the curve. An open path of 3 points
    // gives 1 + 2 * 24 = 49 points.
    for (int step = 1; step <= kSamplesPerSpan; ++step) {
      curve.push_back(Bezier(at(i), at(i) + heading(i) * reach, at(i + 1) - heading(i + 1) * reach,
                             at(i + 1), static_cast<float>(step) / kSamplesPerSpan));
    }
  }
  return curve;
}

}  // namespace

void BezierPath::Describe(Type<BezierPath>& type) {
  type.Field("points", &BezierPath::_points).Field("closed", &BezierPath::_isClosed);
}

void BezierPath::SetPoints(std::vector<Vec3> points, bool isClosed) {
  _points = std::move(points);
  _isClosed = isClosed;
  OnFieldsChanged();
}

// Samples are dropped before the event, so a listener that asks for the path gets the new curve.
void BezierPath::OnFieldsChanged() {
  _samples.clear();
  onChanged.Raise();
}

const std::vector<BezierPath::Sample>& BezierPath::Samples() const {
  const Transform& transform = GetTransform();
  // Empty samples mean changed points, and another pose version means a move. Either makes the
  // curve anew.
  if (!_samples.empty() && _sampledPose == transform.PoseVersion()) return _samples;
  _sampledPose = transform.PoseVersion();
  _samples.clear();
  // Without points, the object's own origin is the one sample, so the result has a first and a
  // last element for the queries.
  for (const Vec3& local : _points.empty() ? std::vector{Vec3(0)} : Smoothed(_points, _isClosed)) {
    const Vec3 point = transform.TransformPoint(local);
    const Sample last = _samples.empty() ? Sample{point, 0} : _samples.back();
    _samples.push_back({point, last.distance + glm::distance(last.point, point)});
  }
  return _samples;
}

float BezierPath::Length() const { return Samples().back().distance; }

Vec3 BezierPath::PointAtDistance(float distance, EndOfPath end) const {
  const std::vector<Sample>& samples = Samples();
  if (Length() <= 0) return samples.front().point;
  if (end == EndOfPath::Loop) distance = Repeat(distance, Length());
  if (end == EndOfPath::Reverse) distance = PingPong(distance, Length());
  // Leaving out the first and last sample from the search gives `to` a predecessor and makes the
  // last sample the fallback. With samples at 0, 2 and 5, distance 3 lies a third of the way from
  // 2 to 5.
  const auto to = std::ranges::lower_bound(samples.begin() + 1, samples.end() - 1, distance, {},
                                           &Sample::distance);
  const Sample& from = to[-1];
  return Lerp(from.point, to->point, InverseLerp(from.distance, to->distance, distance));
}

Vec3 BezierPath::DirectionAtDistance(float distance, EndOfPath end) const {
  constexpr float kReach = 0.1F;
  // On an open path of length 10, the probe ahead of 9.95 would wrap to 0.05 and turn the
  // direction back to the start.
  if (end == EndOfPath::Loop && !_isClosed && Length() > 0) {
    return DirectionAtDistance(Repeat(distance, Length()), EndOfPath::Stop);
  }
  if (end == EndOfPath::Stop) distance = Clamp(distance, 0, Length());
  // On the way back of `Reverse` the probes swap by themselves: with length 10, those around 15
  // fall at 5.1 and 4.9.
  return Normalized(PointAtDistance(distance + kReach, end) -
                    PointAtDistance(distance - kReach, end));
}

Vec3 BezierPath::ClosestPoint(Vec3 point) const {
  return PointAtDistance(ClosestDistanceAlong(point), EndOfPath::Stop);
}

float BezierPath::ClosestDistanceAlong(Vec3 point) const {
  const std::vector<Sample>& samples = Samples();
  float best = 0;
  float bestGap = SqrLength(point - samples.front().point);
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const Sample& from = samples[i - 1];
    const Vec3 direction = Normalized(samples[i].point - from.point);
    // The nearest point of a piece lies within it, so the projection is held between its two ends.
    const float along =
        Clamp(glm::dot(point - from.point, direction), 0, samples[i].distance - from.distance);
    const float gap = SqrLength(point - from.point - direction * along);
    // Of equally near places, the first along the path wins.
    if (gap >= bestGap) continue;
    bestGap = gap;
    best = from.distance + along;
  }
  return best;
}

}  // namespace sandfin
