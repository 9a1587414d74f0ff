#include "engine/audio/audio_filters.h"

namespace sandfin {
namespace {

enum class Pass { Low, High };

/// A two-pole filter whose resonance of 1 has no peak at the cut-off.
void Cut(Signal& signal, const CutoffSettings& settings, Pass pass) {
  const double share = Clamp(settings.cutoffFrequency / signal.frequency, 1e-4F, 0.49F);
  const double angle = 2 * std::numbers::pi * share;
  const double damping =
      std::sin(angle) / (std::numbers::sqrt2 * Clamp(settings.resonanceQ, 1, 10));
  const double scale = 1 / (1 + damping);
  const double middle = (pass == Pass::Low ? 1 : -1) * scale - std::cos(angle) * scale;
  const double outer = std::abs(middle) / 2;
  const double feedback1 = -2 * std::cos(angle) * scale;
  const double feedback2 = (1 - damping) * scale;

  for (int channel = 0; channel < signal.channels; ++channel) {
    double next = 0;
    double afterNext = 0;
    for (std::size_t i = channel; i < signal.samples.size(); i += signal.channels) {
      const double in = signal.samples[i];
      const double out = outer * in + next;
      next = middle * in - feedback1 * out + afterNext;
      afterNext = outer * in - feedback2 * out;
      signal.samples[i] = static_cast<float>(out);
    }
  }
}

/// The same channel's value this many frames before sample `index`; silence before the start.
float Earlier(const Signal& signal, std::size_t index, float frames) {
  const auto whole = static_cast<std::size_t>(frames);
  const auto at = [&](std::size_t back) {
    return back * signal.channels <= index ? signal.samples[index - back * signal.channels] : 0;
  };
  return Lerp(at(whole), at(whole + 1), frames - static_cast<float>(whole));
}

}  // namespace

void ReverbSettings::Describe(Type<ReverbSettings>& type) {
  type.Field("preset", &ReverbSettings::preset)
      .Field("dryLevel", &ReverbSettings::dryLevel)
      .Field("room", &ReverbSettings::room)
      .Field("roomHF", &ReverbSettings::roomHF)
      .Field("roomLF", &ReverbSettings::roomLF)
      .Field("decayTime", &ReverbSettings::decayTime)
      .Field("decayHFRatio", &ReverbSettings::decayHFRatio)
      .Field("reflectionsLevel", &ReverbSettings::reflectionsLevel)
      .Field("reflectionsDelay", &ReverbSettings::reflectionsDelay)
      .Field("reverbLevel", &ReverbSettings::reverbLevel)
      .Field("reverbDelay", &ReverbSettings::reverbDelay)
      .Field("diffusion", &ReverbSettings::diffusion)
      .Field("density", &ReverbSettings::density)
      .Field("hfReference", &ReverbSettings::hfReference)
      .Field("lfReference", &ReverbSettings::lfReference);
}

void EchoSettings::Describe(Type<EchoSettings>& type) {
  type.Field("delay", &EchoSettings::delay)
      .Field("decayRatio", &EchoSettings::decayRatio)
      .Field("dryMix", &EchoSettings::dryMix)
      .Field("wetMix", &EchoSettings::wetMix);
}

void ChorusSettings::Describe(Type<ChorusSettings>& type) {
  type.Field("dryMix", &ChorusSettings::dryMix)
      .Field("wetMix1", &ChorusSettings::wetMix1)
      .Field("wetMix2", &ChorusSettings::wetMix2)
      .Field("wetMix3", &ChorusSettings::wetMix3)
      .Field("delay", &ChorusSettings::delay)
      .Field("rate", &ChorusSettings::rate)
      .Field("depth", &ChorusSettings::depth);
}

void DistortionSettings::Describe(Type<DistortionSettings>& type) {
  type.Field("distortionLevel", &DistortionSettings::distortionLevel);
}

void CutoffSettings::Describe(Type<CutoffSettings>& type) {
  type.Field("cutoffFrequency", &CutoffSettings::cutoffFrequency)
      .Field("resonanceQ", &CutoffSettings::resonanceQ);
}

void AudioEchoFilter::Process(Signal& signal) const {
  const int frames = RoundToInt(Clamp(settings.delay, 10, 5000) / 1000 * signal.frequency);
  std::vector<float> line(static_cast<std::size_t>(std::max(frames, 1)) * signal.channels);
  for (std::size_t i = 0; i < signal.samples.size(); ++i) {
    float& delayed = line[i % line.size()];
    const float in = signal.samples[i];
    signal.samples[i] = in * settings.dryMix + delayed * settings.wetMix;
    delayed = in + delayed * Clamp01(settings.decayRatio);
  }
}

void AudioChorusFilter::Process(Signal& signal) const {
  const float mixes[] = {settings.wetMix1, settings.wetMix2, settings.wetMix3};
  const float delay = Clamp(settings.delay, 0.1F, 100) / 1000 * signal.frequency;
  const float turnPerFrame = 2 * kPi * Clamp(settings.rate, 0, 20) / signal.frequency;
  // Backwards, so that every tap still reads the dry signal.
  for (std::size_t i = signal.samples.size(); i-- > 0;) {
    const std::size_t frame = i / signal.channels;
    float phase = turnPerFrame * static_cast<float>(frame);
    float out = signal.samples[i] * settings.dryMix;
    for (const float mix : mixes) {
      out += mix * Earlier(signal, i, delay * (1 + Clamp01(settings.depth) * std::sin(phase)));
      phase += kPi / 2;
    }
    signal.samples[i] = out;
  }
}

void AudioDistortionFilter::Process(Signal& signal) const {
  const float level = Clamp(settings.distortionLevel, 0, 0.99F);
  const float drive = 2 * level / (1 - level);
  for (float& sample : signal.samples) sample *= (1 + drive) / (1 + drive * std::abs(sample));
}

void AudioLowPassFilter::Process(Signal& signal) const { Cut(signal, settings, Pass::Low); }

void AudioHighPassFilter::Process(Signal& signal) const { Cut(signal, settings, Pass::High); }

}  // namespace sandfin
