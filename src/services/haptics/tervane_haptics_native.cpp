/*
 * Forwards haptic calls to two vibration players, one for clips and one for plain patterns.
 * `Initialize` creates them, and the other functions test their player first, so a call before the
 * set-up, after a failed one or after shutdown has no effect.
 */
#include "services/haptics/tervane_haptics_native.h"

#include "engine/core/log.h"
#include "engine/platform/vibration.h"
#include "engine/scene/frame_loop.h"

namespace sandfin::TervaneHapticsNative {
namespace {

std::shared_ptr<VibrationPlayer> tervaneHaptics;
std::shared_ptr<VibrationPlayer> hapticPatterns;

}  // namespace

void Initialize() {
  // A player that cannot be created leaves its pointer null, which the other functions take as "no
  // motor".
  Guarded([] {
    tervaneHaptics = std::make_shared<VibrationPlayer>();
    hapticPatterns = std::make_shared<VibrationPlayer>();
  });
  // Releases both players in the shutdown phase instead of leaving them to the destruction of
  // static objects.
  FrameLoop::Add(Phase::Shutdown, [] { tervaneHaptics = hapticPatterns = nullptr; });
}

bool DeviceMeetsMinimumPlatformRequirements() {
  // Without amplitude control the answer is false even though both players exist, and
  // `TervaneHaptics` then uses the pattern player.
  return tervaneHaptics && VibrationMotor::Current().hasAmplitudeControl;
}

void Load(std::string_view json) {
  if (tervaneHaptics) tervaneHaptics->LoadClip(json);
}

void Play() {
  if (tervaneHaptics) tervaneHaptics->Play();
}

void Stop() {
  if (tervaneHaptics) tervaneHaptics->Stop();
}

void Seek(float time) {
  if (tervaneHaptics) tervaneHaptics->Seek(time);
}

void Loop(bool enabled) {
  if (tervaneHaptics) tervaneHaptics->loops = enabled;
}

void SetAmplitudeMultiplication(float factor) {
  if (tervaneHaptics) tervaneHaptics->amplitudeMultiplier = factor;
}

void PlayMaximumAmplitudePattern(std::span<const float> times) {
  if (!hapticPatterns) return;
  hapticPatterns->LoadPattern(times);
  hapticPatterns->Play();
}

void StopPattern() {
  if (hapticPatterns) hapticPatterns->Stop();
}

}  // namespace sandfin::TervaneHapticsNative
