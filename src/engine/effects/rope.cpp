/*
 * Simulates a chain of points in fixed steps, where the difference between `_points` and
 * `_previous` stands for speed. `OnLateFrame` runs the whole steps that fit into the time gone by,
 * and `Show` uses the remainder to blend the last two states.
 */
#include "engine/effects/rope.h"

#include "engine/render/line_renderer.h"

namespace sandfin {
namespace {

constexpr float kStep = 1.0F / 60;
constexpr float kKeptSpeed = 0.96F;  ///< In each step, against the water.
constexpr Vec3 kSinking{0, -4, 0};
constexpr int kTightenings = 10;

}  // namespace

void Rope::Describe(Type<Rope>& type) {
  type.Field("start", &Rope::start)
      .Field("end", &Rope::end)
      .Field("segments", &Rope::segments)
      .Field("slack", &Rope::slack);
}

void Rope::OnLateFrame() {
  if (!start || !end) return;
  const Vec3 from = start->Position();
  const Vec3 to = end->Position();
  // One point more than segments; at least two points keep the divisions by `count - 1` from
  // dividing by zero.
  const int count = Clamp(segments, 1, 100) + 1;
  if (_points.size() != count) {
    _points.resize(count);
    for (int i = 0; i < count; ++i) _points[i] = Lerp(from, to, i / (count - 1.0F));
    // Equal to the points, so that the rope starts at rest.
    _previous = _points;
  }
  for (_unsimulated += Time::Delta(); _unsimulated >= kStep; _unsimulated -= kStep) {
    Simulate(from, to);
  }
  Show(from, to);
}

void Rope::Simulate(Vec3 from, Vec3 to) {
  for (std::size_t i = 0; i < _points.size(); ++i) {
    const Vec3 last = std::exchange(_previous[i], _points[i]);
    _points[i] += (_points[i] - last) * kKeptSpeed + kSinking * (kStep * kStep);
  }
  // Ends 12 apart with 12 segments and a slack of 0.03 allow each link a length of 1.03.
  const float link = glm::distance(from, to) * (1 + slack) / (_points.size() - 1);
  for (int pass = 0; pass < kTightenings; ++pass) {
    for (std::size_t i = 1; i < _points.size(); ++i) {
      const Vec3 gap = _points[i] - _points[i - 1];
      // Zero while the gap fits the link, so that a link pulls but never pushes.
      const Vec3 excess = gap - ClampLength(gap, link);
      _points[i - 1] += excess / 2.0F;
      _points[i] -= excess / 2.0F;
    }
    // The loop moves the ends too, so each pass pins them again.
    _points.front() = from;
    _points.back() = to;
  }
}

void Rope::Show(Vec3 from, Vec3 to) const {
  const Ref<LineRenderer> line = GetComponent<LineRenderer>();
  if (!line) return;
  line->useWorldSpace = true;
  line->points = _points;
  for (std::size_t i = 0; i < _points.size(); ++i) {
    line->points[i] = Lerp(_previous[i], _points[i], _unsimulated / kStep);
  }
  // Blended ends would trail the transforms by part of a step.
  line->points.front() = from;
  line->points.back() = to;
}

}  // namespace sandfin
