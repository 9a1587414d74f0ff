#pragma once

#include <complex>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace sandfin {

/// The samples of a mono sine of strength 0.25.
inline std::vector<float> Sine(float hertz, float seconds) {
  std::vector<float> samples(std::lround(seconds * AudioDevice::kLoopbackFrequency));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / AudioDevice::kLoopbackFrequency;
    samples[i] = static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * hertz * time));
  }
  return samples;
}

inline std::shared_ptr<AudioClip> ClipOf(std::vector<float> samples, std::string name = "Tone") {
  return AudioClip::Create(std::move(name), std::move(samples), 1, AudioDevice::kLoopbackFrequency);
}

/// How strong one pitch is in a channel of a rendered stereo mix.
inline float StrengthOf(float hertz, std::span<const float> mix, int channel = 0) {
  std::complex<double> sum;
  const double turn = std::numbers::pi * hertz / AudioDevice::kLoopbackFrequency;
  for (std::size_t i = channel; i < mix.size(); i += 2)
    sum += std::polar(1.0, turn * i) * double{mix[i]};
  return static_cast<float>(4 * std::abs(sum) / static_cast<double>(mix.size()));
}

/// The next tenth of a second of the loopback device, after any change of volume has settled.
inline std::vector<float> Listen() {
  AudioDevice::Render(0.05);
  return AudioDevice::Render(0.1);
}

}  // namespace sandfin
