/*
 * Draws a smooth line through given points, whole or dashed, up to a fill amount. The points
 * become a dense polyline, which is measured so that it can be read by distance, and each dash is
 * then built as rows of vertices with round ends and a transparent fringe. New points or a changed
 * fill amount mark the mesh for a rebuild.
 */
#include "engine/canvas/spline_graphic.h"

namespace sandfin {
namespace {

constexpr int kStepsPerSpan = 32;

/// The width of the fade that smooths the line's edges.
constexpr float kFringe = 1;

/// Points along the Catmull-Rom curve through the given ones.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  // Repeats the end points, so that the curve also covers the first and last spans.
  const auto at = [&](int i) { return points[Clamp(i, 0, last)]; };
  std::vector<Vec2> line;
  for (int step = 0; step <= last * kStepsPerSpan; ++step) {
    const int i = step / kStepsPerSpan;
    const float t = static_cast<float>(step % kStepsPerSpan) / kStepsPerSpan;
    const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    const Vec2 cubic = 3.F * (b - c) + d - a;
    line.push_back(b + 0.5F * t * (c - a + t * (2.F * a - 5.F * b + 4.F * c - d + t * cubic)));
  }
  return line;
}

/// A line that can be read by the distance along it.
class MeasuredLine {
 public:
  explicit MeasuredLine(std::vector<Vec2> points) : _points(std::move(points)) {
    for (std::size_t i = 1; i < _points.size(); ++i) {
      _distances.push_back(Length() + glm::distance(_points[i - 1], _points[i]));
    }
  }

  float Length() const { return _distances.back(); }

  Vec2 At(float distance) const {
    // The search leaves out the first and last entries, so `next` has an entry before it and stays
    // valid for distances off either end. This needs two points or more.
    const auto next = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const std::size_t i = next - _distances.begin();
    return Lerp(_points[i - 1], _points[i], InverseLerp(*(next - 1), *next, distance));
  }

 private:
  std::vector<Vec2> _points;
  std::vector<float> _distances{0};
};

/// Adds a stretch of the line with round ends, as rows of four vertices across it.
void AddStroke(UiMesh& mesh, const MeasuredLine& line, float from, float to, float radius) {
  // Two caps share a short stroke: at length 4 and radius 5, each is 2 long.
  const float cap = std::min(radius, (to - from) / 2);
  const int rows = std::max(CeilToInt((to - from) / 2), 12);
  for (int row = 0; row <= rows; ++row) {
    // Rows crowd towards the ends, where the outline turns.
    const float distance = Lerp(from, to, 0.5F - 0.5F * std::cos(kPi * row / rows));
    const float intoCap = 1 - Clamp01(std::min(distance - from, to - distance) / cap);
    // Follows a circle: 0.6 of the way into the cap, the half width is 0.8 of the radius.
    const float half = radius * std::sqrt(1 - intoCap * intoCap);
    const Vec2 ahead = Normalized(line.At(distance + 1) - line.At(distance - 1));
    const float past = distance * 2 < from + to ? -intoCap : intoCap;

    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto add = [&](float side, float fringe) {
      const Vec2 across = Vec2(-ahead.y, ahead.x) * side;
      // The two parts are the cosine and sine of one angle, so the fringe is equally wide all
      // round.
      const Vec2 outwards = across * (half / radius) + ahead * past;
      mesh.vertices.push_back({line.At(distance) + across * half + outwards * fringe, Vec2(0),
                               kWhite.WithAlpha(fringe > 0 ? 0 : 1)});
    };
    add(-1, kFringe);
    add(-1, 0);
    add(1, 0);
    add(1, kFringe);
    // Three quads join this row to the one before: fringe, body, fringe.
    for (std::uint32_t i = first; row > 0 && i < first + 3; ++i) {
      mesh.indices.insert(mesh.indices.end(), {i - 4, i - 3, i + 1, i + 1, i, i - 4});
    }
  }
}

}  // namespace

void SplineGraphic::Describe(Type<SplineGraphic>& type) {
  type.Base<Graphic>()
      .Field("points", &SplineGraphic::_points)
      .Field("thickness", &SplineGraphic::_thickness)
      .Field("dash", &SplineGraphic::_dash)
      .Field("fillAmount", &SplineGraphic::_fillAmount);
}

void SplineGraphic::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  MarkMeshDirty();
}

void SplineGraphic::SetFillAmount(float amount) {
  if (std::exchange(_fillAmount, amount) != amount) MarkMeshDirty();
}

void SplineGraphic::BuildMesh(UiMesh& mesh) {
  if (_points.size() < 2 || _thickness <= 0) return;
  const MeasuredLine line(Smoothed(_points));
  const float end = line.Length() * Clamp01(_fillAmount);
  // The minimum of 1 bounds the number of strokes. Without dashes one stroke covers everything,
  // and when `end` is 0 the loop doesn't run.
  const float dash = _dash > 0 ? std::max(_dash, 1.F) : end;
  // Gaps are as long as dashes: a dash of 10 over a length of 35 draws 0 to 10 and 20 to 30.
  for (float from = 0; from < end; from += 2 * dash) {
    AddStroke(mesh, line, from, std::min(from + dash, end), _thickness / 2);
  }
}

}  // namespace sandfin
