#pragma once

#include <functional>
#include <span>

#include "engine/core/task.h"

namespace sandfin {

/// What makes the device shake.
struct VibrationMotor {
  /// The attached motor. Until there is one, its level is 0.
  static VibrationMotor& Current();

  /// Attaches the system's motor, if it has one. Only the launcher calls it.
  static void OpenDevice();

  int apiLevel = 0;  ///< The version of the system's vibration service.
  bool hasAmplitudeControl = false;

  /// Runs at a strength from 0 to 1 for this long, in place of what it was doing.
  std::function<void(float strength, float seconds)> run;
};

/// Drives the attached motor along an envelope, on real time. Make it with `make_shared`.
class VibrationPlayer final : public Object {
 public:
  /// Throws when no motor is attached.
  VibrationPlayer();

  /// Reads {"amplitude": [{"time": 0, "amplitude": 1}, ...]}. Anything else leaves nothing loaded
  /// and gives false.
  bool LoadClip(std::string_view json);

  /// Full strength from the first time to the second, rest until the third, and so on.
  void LoadPattern(std::span<const float> times);

  /// Plays from where `Seek` has put it, else from the start.
  void Play();
  void Stop();
  void Seek(float seconds) { _start = std::max(seconds, 0.0F); }

  bool loops = false;
  float amplitudeMultiplier = 1;

 private:
  struct Breakpoint {
    float time;
    float amplitude;
  };

  Task<> Run(float time);
  float AmplitudeAt(float time) const;

  std::vector<Breakpoint> _envelope;
  float _start = 0;
  Task<> _playback;
};

}  // namespace sandfin
