/*
 * Turns filter settings into processors that rewrite interleaved samples in place. Each `Start`
 * builds a new processor with its own copy of what it needs from the settings, so later changes do
 * not reach a sound that is playing, and two sounds never mix their echoes. The cut, echo and
 * chorus carry state from block to block, so one processor must get the blocks of one sound in
 * order, each starting on a whole frame. Distortion looks at one sample at a time and remembers
 * nothing.
 */
#include "engine/audio/audio_filters.h"

namespace sandfin {
namespace {

enum class Pass { Low, High };

/// A two-pole filter whose resonance of 1 has no peak at the cut-off.
class Cut final : public SampleProcessor {
 public:
  Cut(const CutoffSettings& settings, Pass pass, int channels, int frequency) : _last(channels) {
    // The cut-off becomes a share of the sample rate and must stay below half of it: 30000 Hz at
    // 44100 would be 0.68, and is held at 0.49.
    const double share = Clamp(settings.cutoffFrequency / frequency, 1e-4F, 0.49F);
    const double angle = 2 * std::numbers::pi * share;
    const double damping =
        std::sin(angle) / (std::numbers::sqrt2 * Clamp(settings.resonanceQ, 1, 10));
    const double scale = 1 / (1 + damping);
    // Both passes share the feedback and differ only here. The middle weight is twice the outer
    // one in size, so with the minus sign of a high pass the three cancel on a steady input, while
    // a low pass lets it through at full level. At a quarter of the sample rate and a resonance of
    // 1, a low pass gets a middle of 0.586 and an outer of 0.293.
    _middle = (pass == Pass::Low ? 1 : -1) * scale - std::cos(angle) * scale;
    _outer = std::abs(_middle) / 2;
    _feedback1 = -2 * std::cos(angle) * scale;
    _feedback2 = (1 - damping) * scale;
  }

  void Process(std::span<float> block) override {
    for (std::size_t i = 0; i < block.size(); ++i) {
      Channel& channel = _last[i % _last.size()];
      const double in = block[i];
      const double out = _outer * in + channel.next;
      // The order matters: `out` has used up the old `next`, and this line needs the old
      // `afterNext` before the one below replaces it.
      channel.next = _middle * in - _feedback1 * out + channel.afterNext;
      channel.afterNext = _outer * in - _feedback2 * out;
      block[i] = static_cast<float>(out);
    }
  }

 private:
  /// What the samples so far add to the next two.
  struct Channel {
    double next = 0;
    double afterNext = 0;
  };

  std::vector<Channel> _last;
  double _middle;
  double _outer;
  double _feedback1;
  double _feedback2;
};

class Echo final : public SampleProcessor {
 public:
  Echo(const EchoSettings& settings, int channels, int frequency) : _settings(settings) {
    const int frames = RoundToInt(Clamp(settings.delay, 10, 5000) / 1000 * frequency);
    // Half a second of stereo at 44100 Hz takes 22050 frames, or 44100 samples. At least one frame
    // is kept, since `Process` divides by the size of the line.
    _line.resize(static_cast<std::size_t>(std::max(frames, 1)) * channels);
  }

  void Process(std::span<float> block) override {
    for (float& sample : block) {
      // The slot about to be overwritten was written one full turn ago, which is the delay. As the
      // line holds whole frames, it belongs to the same channel.
      float& delayed = _line[_next];
      _next = (_next + 1) % _line.size();
      const float in = sample;
      sample = in * _settings.dryMix + delayed * _settings.wetMix;
      // The line takes the input rather than the mix, so the dry level does not colour the echoes.
      // With a ratio of 0.5 they come back at 1, 0.5 and 0.25 times the wet mix.
      delayed = in + delayed * Clamp01(_settings.decayRatio);
    }
  }

 private:
  EchoSettings _settings;
  std::vector<float> _line;
  std::size_t _next = 0;
};

class Chorus final : public SampleProcessor {
 public:
  Chorus(const ChorusSettings& settings, int channels, int frequency)
      : _settings(settings),
        _channels(channels),
        _delay(Clamp(settings.delay, 0.1F, 100) / 1000 * frequency),
        _turnPerFrame(2 * kPi * Clamp(settings.rate, 0, 20) / frequency) {
    // The longest way back that a tap swings to, and the frame after it.
    const auto reach = static_cast<std::size_t>(_delay * (1 + Clamp01(settings.depth))) + 2;
    // A delay of 40 ms at 44100 Hz is 1764 frames; with a depth of 0.03 a tap reaches back
    // 1816.92, so 1818 frames of silence go in front.
    _dry.resize(reach * channels);
  }

  void Process(std::span<float> block) override {
    const std::size_t start = _dry.size();
    _dry.insert(_dry.end(), block.begin(), block.end());
    const float mixes[] = {_settings.wetMix1, _settings.wetMix2, _settings.wetMix3};
    for (std::size_t i = 0; i < block.size(); ++i) {
      const std::size_t at = start + i;
      // Counting from the start of the sound keeps the swing smooth across blocks, and the whole
      // division gives both channels of a frame the same phase.
      float phase = _turnPerFrame * static_cast<float>(_frame + i / _channels);
      float out = _dry[at] * _settings.dryMix;
      for (const float mix : mixes) {
        out += mix * Earlier(at, _delay * (1 + Clamp01(_settings.depth) * std::sin(phase)));
        // The taps swing a quarter turn apart, so the first and third always lean opposite ways.
        phase += kPi / 2;
      }
      block[i] = out;
    }
    _frame += block.size() / _channels;
    // Drops as many samples as came in, so that the history has the same length before every
    // block, whatever the size of the block.
    _dry.erase(_dry.begin(), _dry.end() - static_cast<std::ptrdiff_t>(start));
  }

 private:
  /// The same channel's dry value this many frames before the sample at `index`.
  float Earlier(std::size_t index, float frames) const {
    const auto whole = static_cast<std::size_t>(frames);
    const auto at = [&](std::size_t back) { return _dry[index - back * _channels]; };
    // A reach of 1763.25 frames blends the values 1763 and 1764 back, a quarter of the way to the
    // older one. Without this the moving taps would jump from frame to frame and crackle.
    return Lerp(at(whole), at(whole + 1), frames - static_cast<float>(whole));
  }

  ChorusSettings _settings;
  std::size_t _channels;
  float _delay;  ///< In frames.
  float _turnPerFrame;
  std::size_t _frame = 0;  ///< Of the block's start, from the sound's.
  /// The dry signal: as far back as the taps reach, which is silence at the start, then the block.
  std::vector<float> _dry;
};

class Distortion final : public SampleProcessor {
 public:
  explicit Distortion(const DistortionSettings& settings) {
    // A level of 1 would divide by zero below.
    const float level = Clamp(settings.distortionLevel, 0, 0.99F);
    _drive = 2 * level / (1 - level);
  }

  void Process(std::span<float> block) override {
    // Quiet samples gain most and full scale stays put: a level of 0.5 gives a drive of 2, which
    // lifts 0.5 to 0.75 and leaves 1 at 1. A drive of 0 changes nothing.
    for (float& sample : block) sample *= (1 + _drive) / (1 + _drive * std::abs(sample));
  }

 private:
  float _drive;
};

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

// The low-pass and high-pass settings add no fields and inherit this description, which is written
// for their base type.
void CutoffSettings::Describe(Type<CutoffSettings>& type) {
  type.Field("cutoffFrequency", &CutoffSettings::cutoffFrequency)
      .Field("resonanceQ", &CutoffSettings::resonanceQ);
}

std::unique_ptr<SampleProcessor> AudioEchoFilter::Start(int channels, int frequency) const {
  return std::make_unique<Echo>(settings, channels, frequency);
}

std::unique_ptr<SampleProcessor> AudioChorusFilter::Start(int channels, int frequency) const {
  return std::make_unique<Chorus>(settings, channels, frequency);
}

std::unique_ptr<SampleProcessor> AudioDistortionFilter::Start(int /*channels*/,
                                                              int /*frequency*/) const {
  return std::make_unique<Distortion>(settings);
}

std::unique_ptr<SampleProcessor> AudioLowPassFilter::Start(int channels, int frequency) const {
  // Only the cut-off part of the settings is passed on, so the pass is what tells the two kinds
  // apart.
  return std::make_unique<Cut>(settings, Pass::Low, channels, frequency);
}

std::unique_ptr<SampleProcessor> AudioHighPassFilter::Start(int channels, int frequency) const {
  return std::make_unique<Cut>(settings, Pass::High, channels, frequency);
}

}  // namespace sandfin
