/*
 * Keeps a time and a last step for each clock and moves them together in `Advance`, which applies
 * the scale set by then.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <array>

namespace sandfin::Time {
namespace {

struct Reading {
  double now = 0;
  double delta = 0;
};

std::array<Reading, 3> readings;
float timeScale = 1;
std::int64_t frameCount = 0;

// The order of `Clock`'s members is the order of the readings.
Reading& ReadingOf(Clock clock) { return readings[static_cast<std::size_t>(clock)]; }

void Move(Clock clock, double seconds) { ReadingOf(clock) = {Now(clock) + seconds, seconds}; }

}  // namespace

float Delta(Clock clock) { return static_cast<float>(ReadingOf(clock).delta); }

double Now(Clock clock) { return ReadingOf(clock).now; }

float Scale() { return timeScale; }

void SetScale(float scale) { timeScale = std::max(scale, 0.0F); }

std::int64_t FrameCount() { return frameCount; }

void Advance(double seconds) {
  // A frame of 0.5 s at scale 2 moves Real by 0.5, Unscaled by 0.1 and Scaled by 0.2.
  const double counted = std::min<double>(seconds, kMaxDelta);
  Move(Clock::Real, seconds);
  Move(Clock::Unscaled, counted);
  Move(Clock::Scaled, counted * timeScale);
  ++frameCount;
}

}  // namespace sandfin::Time
