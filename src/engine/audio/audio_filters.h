#pragma once

#include "engine/scene/scene_object.h"

// A filter shapes the sources of its own object, from their next `Play` on.

namespace sandfin {

/// Levels are in hundredths of a decibel, times in seconds, diffusion and density in percent.
struct ReverbSettings {
  static constexpr int kOff = 0;
  static constexpr int kUserDefined = 27;

  static void Describe(Type<ReverbSettings>& type);

  /// 1 to 10 are ready-made rooms, which docs/sound.md lists; any other room is the one below.
  int preset = kUserDefined;
  float dryLevel = 0;
  float room = 0;
  float roomHF = 0;
  float roomLF = 0;
  float decayTime = 1;
  float decayHFRatio = 0.5F;
  float reflectionsLevel = -10000;
  float reflectionsDelay = 0.02F;
  float reverbLevel = 0;
  float reverbDelay = 0.04F;
  float diffusion = 100;
  float density = 100;
  float hfReference = 5000;
  float lfReference = 250;
};

struct EchoSettings {
  static void Describe(Type<EchoSettings>& type);

  float delay = 500;  ///< Milliseconds.
  float decayRatio = 0.5F;
  float dryMix = 1;
  float wetMix = 1;
};

struct ChorusSettings {
  static void Describe(Type<ChorusSettings>& type);

  float dryMix = 0.5F;
  float wetMix1 = 0.5F;
  float wetMix2 = 0.5F;
  float wetMix3 = 0.5F;
  float delay = 40;     ///< Milliseconds.
  float rate = 0.8F;    ///< Hertz.
  float depth = 0.03F;  ///< The share by which the delay swings.
};

struct DistortionSettings {
  static void Describe(Type<DistortionSettings>& type);

  float distortionLevel = 0.5F;  ///< From 0 to 1.
};

struct CutoffSettings {
  static void Describe(Type<CutoffSettings>& type);

  float cutoffFrequency = 5000;  ///< Hertz.
  float resonanceQ = 1;
};

struct LowPassSettings : CutoffSettings {};
struct HighPassSettings : CutoffSettings {};

/// Shapes interleaved samples a block of whole frames at a time, for one playing of a sound: what a
/// block leaves ringing carries into the next, and before the first there is silence.
class SampleProcessor {
 public:
  virtual ~SampleProcessor() = default;
  virtual void Process(std::span<float> block) = 0;
};

class AudioFilter : public Component {};

/// A filter that works on a clip's samples, since the device has none with its parameters.
class SampleFilter : public AudioFilter {
 public:
  /// A processor with the settings as they are now, for a sound of this shape.
  virtual std::unique_ptr<SampleProcessor> Start(int channels, int frequency) const = 0;
};

/// Gives a filter its settings.
template <class Settings, class Kind = SampleFilter>
class FilterWith : public Kind {
 public:
  static void Describe(Type<FilterWith>& type) { type.Field("settings", &FilterWith::settings); }

  Settings settings;
};

/// The device adds the reverb, after all other filters.
class AudioReverbFilter final : public FilterWith<ReverbSettings, AudioFilter> {};

class AudioEchoFilter final : public FilterWith<EchoSettings> {
  std::unique_ptr<SampleProcessor> Start(int channels, int frequency) const override;
};

class AudioChorusFilter final : public FilterWith<ChorusSettings> {
  std::unique_ptr<SampleProcessor> Start(int channels, int frequency) const override;
};

class AudioDistortionFilter final : public FilterWith<DistortionSettings> {
  std::unique_ptr<SampleProcessor> Start(int channels, int frequency) const override;
};

class AudioLowPassFilter final : public FilterWith<LowPassSettings> {
  std::unique_ptr<SampleProcessor> Start(int channels, int frequency) const override;
};

class AudioHighPassFilter final : public FilterWith<HighPassSettings> {
  std::unique_ptr<SampleProcessor> Start(int channels, int frequency) const override;
};

}  // namespace sandfin
