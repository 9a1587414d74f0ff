/*
 * Keeps the times of ordinary frames one by one, and only the highest values for loads, draws and
 * triangles, until a report sums them up as JSON and empties the record. Frames that loaded are
 * kept out of the lists, so that they cannot distort the percentiles.
 */
#include "playtest/frame_record.h"

#include "engine/core/json.h"
#include "engine/platform/device.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {
namespace {

double Rounded(double value) { return std::round(value * 100) / 100; }

// Sorts its own copy, so the record keeps its order. The rank is rounded to the nearest: for 200
// values and a share of 0.99, 0.99 * 199 = 197.01 picks index 197, the third longest.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return Rounded(values[std::lround(share * static_cast<double>(values.size() - 1))]);
}

double Longest(const std::vector<double>& values) {
  return values.empty() ? 0 : Rounded(std::ranges::max(values));
}

/// The frames that a player sees as a stall.
long CountOver(const std::vector<double>& values, double milliseconds) {
  return std::ranges::count_if(values, [&](double value) { return value > milliseconds; });
}

}  // namespace

void FrameRecord::Add(double frameMilliseconds, bool wasDrawn, bool hasLoaded) {
  if (hasLoaded) {
    // Only the logic time of a loading frame is used, and the longest one stands.
    _load = std::max(_load, FrameLoop::LastLogicMilliseconds());
    return;
  }
  _logic.push_back(FrameLoop::LastLogicMilliseconds());
  _whole.push_back(frameMilliseconds);
  if (!wasDrawn) return;
  _draws = std::max(_draws, Graphics::LastFrame().draws);
  _triangles = std::max(_triangles, Graphics::LastFrame().triangles);
}

std::string FrameRecord::TakeReport() {
  // Must be built before the record is cleared. The object count and the peak are read at this
  // moment, not gathered from frames.
  const Json report{{"logic_p99_ms", Percentile(_logic, 0.99)},
                    {"frame_p50_ms", Percentile(_whole, 0.5)},
                    {"frame_p99_ms", Percentile(_whole, 0.99)},
                    {"frame_max_ms", Longest(_whole)},
                    {"frames_over_50ms", CountOver(_whole, 50)},
                    {"draws", _draws},
                    {"triangles", _triangles},
                    {"load_ms", Rounded(_load)},
                    {"objects", AllObjects().size()},
                    {"peak_mb", Rounded(PeakResidentMegabytes())}};
  *this = {};
  return WriteJson(report);
}

}  // namespace sandfin
