/*
 * Plays amplitude envelopes on a vibration motor. OpenDevice puts a function that drives SDL's
 * first haptic device into the shared motor, and must succeed before a player is made, unless the
 * motor was set otherwise. Clips and on-off patterns both become a list of breakpoints, and Play
 * starts a task that samples it each frame and sends the motor a short burst.
 */
#include "engine/platform/vibration.h"

#include <SDL.h>

#include "engine/core/json.h"

namespace sandfin {
namespace {

/// The motor is told anew every frame; this is the longest that a stalled game leaves it running.
constexpr float kLongestBurst = 0.1F;

int SystemApiLevel() {
#ifdef __ANDROID__
  return SDL_GetAndroidSDKVersion();
#else
  // Only phones number their service; any other system with a motor has all that is needed.
  return std::numeric_limits<int>::max();
#endif
}

}  // namespace

VibrationMotor& VibrationMotor::Current() {
  static VibrationMotor motor;
  return motor;
}

void VibrationMotor::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
  SDL_Haptic* device = SDL_HapticOpen(0);
  if (!device || SDL_HapticRumbleInit(device) != 0) return;
  Current() = {SystemApiLevel(), true, [device](float strength, float seconds) {
                 // The device is closed together with the window.
                 if (!SDL_WasInit(SDL_INIT_HAPTIC)) return;
                 // Rounded up so that a very short burst does not become zero: 0.0004 seconds
                 // gives 1 millisecond.
                 const auto milliseconds = static_cast<Uint32>(std::ceil(seconds * 1000));
                 strength > 0 ? SDL_HapticRumblePlay(device, strength, milliseconds)
                              : SDL_HapticRumbleStop(device);
               }};
}

VibrationPlayer::VibrationPlayer() {
  if (!VibrationMotor::Current().run) throw std::runtime_error("There is no vibration motor.");
}

bool VibrationPlayer::LoadClip(std::string_view json) {
  LoadPattern({});
  try {
    const Json clip = ParseJson(json, "The vibration clip");
    for (const Json& point : clip.at("amplitude")) {
      _envelope.push_back({point.at("time").get<float>(), point.at("amplitude").get<float>()});
    }
  } catch (const std::exception&) {
    // A fault halfway through would leave the points read so far, which would play as a cut-off
    // clip.
    _envelope.clear();
  }
  return !_envelope.empty();
}

// Times come in pairs of on and off, and an odd last one is ignored. The pair 0.5, 0.6 becomes
// (0.5, 0), (0.5, 1), (0.6, 1), (0.6, 0), whose doubled times make the edges sharp. Playback stops
// first because Run reads the envelope on every frame.
void VibrationPlayer::LoadPattern(std::span<const float> times) {
  Stop();
  _envelope.clear();
  for (std::size_t i = 0; i + 1 < times.size(); i += 2) {
    _envelope.insert(_envelope.end(),
                     {{times[i], 0}, {times[i], 1}, {times[i + 1], 1}, {times[i + 1], 0}});
  }
}

void VibrationPlayer::Play() {
  _playback.Stop();
  // The start offset serves one playback; the next begins at 0 unless it is set again. Run takes
  // the last breakpoint, so it must not be started on an empty envelope.
  if (!_envelope.empty()) _playback = Run(std::exchange(_start, 0));
}

void VibrationPlayer::Stop() {
  if (_playback.IsRunning()) VibrationMotor::Current().run(0, 0);
  _playback.Stop();
  _start = 0;
}

Task<> VibrationPlayer::Run(float time) {
  const float length = _envelope.back().time;
  while (time < length) {
    // Without looping, a burst never outlasts the envelope: at 0.55 of 0.6 seconds it lasts 0.05,
    // not 0.1.
    VibrationMotor::Current().run(Clamp01(AmplitudeAt(time) * amplitudeMultiplier),
                                  loops ? kLongestBurst : std::min(length - time, kLongestBurst));
    co_await NextFrame();
    time += Time::Delta(Clock::Real);
    if (loops) time = Repeat(time, length);
  }
  VibrationMotor::Current().run(0, 0);
}

float VibrationPlayer::AmplitudeAt(float time) const {
  // The strict comparison skips to the last of several points at one time, so at 0.5 in the pair
  // above the amplitude is already 1. Before the first point, and from the last one on, it is 0.
  const auto next = std::ranges::find_if(_envelope, [&](Breakpoint b) { return b.time > time; });
  if (next == _envelope.begin() || next == _envelope.end()) return 0;
  const Breakpoint previous = *std::prev(next);
  return Lerp(previous.amplitude, next->amplitude, InverseLerp(previous.time, next->time, time));
}

}  // namespace sandfin
