#pragma once

#include <span>
#include <string_view>

/// The bridge to the device's motor. When that could not be set up, every call does nothing.
namespace sandfin::TervaneHapticsNative {

/// Logs a failure instead of throwing it.
void Initialize();
bool DeviceMeetsMinimumPlatformRequirements();

void Load(std::string_view json);
void Play();
void Stop();
void Seek(float time);
void Loop(bool enabled);
void SetAmplitudeMultiplication(float factor);
inline void SetFrequencyShift(float /*shift*/) {}

void PlayMaximumAmplitudePattern(std::span<const float> times);
void StopPattern();

}  // namespace sandfin::TervaneHapticsNative
