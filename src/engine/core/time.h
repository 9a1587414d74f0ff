#pragma once

#include <chrono>
#include <cstdint>

namespace sandfin {

enum class Clock {
  Scaled,    ///< Game time: follows the time scale, and skips stalls.
  Unscaled,  ///< As `Scaled`, but at time scale 1.
  Real,      ///< All the time that has passed.
};

/// The game's clocks. They move only between frames, by what `Advance` is told, so a run at a fixed
/// step is the same every time.
namespace Time {

/// A longer frame counts as this long on the scaled and the unscaled clock.
inline constexpr float kMaxDelta = 0.1F;

/// Seconds since the last frame.
float Delta(Clock clock = Clock::Scaled);

/// Seconds since the app started.
double Now(Clock clock = Clock::Scaled);

float Scale();
void SetScale(float scale);
std::int64_t FrameCount();

/// Begins a frame, this many real seconds after the last.
void Advance(double seconds);

}  // namespace Time

/// Measures work on the machine's own clock, for profiles and budgets.
class Stopwatch {
 public:
  void Restart() { *this = {}; }
  double Seconds() const { return std::chrono::duration<double>(Steady::now() - _start).count(); }
  double Milliseconds() const { return Seconds() * 1000; }

 private:
  using Steady = std::chrono::steady_clock;

  Steady::time_point _start = Steady::now();
};

}  // namespace sandfin
