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

/// A 16-bit WAV file of the interleaved samples, at the loopback device's frequency.
inline std::string WaveFileOf(std::span<const float> samples, int channels) {
  std::string file;
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  const auto dataBytes = static_cast<std::uint32_t>(2 * samples.size());
  const auto frequency = static_cast<std::uint32_t>(AudioDevice::kLoopbackFrequency);
  file += "RIFF";
  put(36 + dataBytes, 4);
  file += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // Whole numbers.
  put(channels, 2);
  put(frequency, 4);
  put(frequency * channels * 2, 4);
  put(channels * 2, 2);
  put(16, 2);
  file += "data";
  put(dataBytes, 4);
  for (const float sample : samples) {
    put(static_cast<std::uint16_t>(std::lround(Clamp(sample, -1, 1) * 32767)), 2);
  }
  return file;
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
