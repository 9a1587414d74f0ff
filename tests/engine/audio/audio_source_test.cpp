/*
 * Plays clips through audio sources and measures the sound that comes out, rendered by the
 * loopback device into a buffer and not sent to a speaker. A test usually starts a source, lets
 * frames pass, then renders some seconds and looks at the strength of one pitch, the peak or the
 * silence. The device is shared between sounds, so what one leaves ringing must be rendered away
 * before the next is measured. Filters are judged against the same sound without them, and
 * streamed clips against the same samples held in memory.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/reader.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace sandfin {
namespace {

class AudioSourceTest : public EngineTest {
 protected:
  /// A second of what a source with these other components makes of the samples.
  std::vector<float> Hear(const std::vector<float>& samples, std::string_view components = "") {
    EXPECT_TRUE(AudioDevice::OpenLoopback());
    const Ref<SceneObject> object = Spawn(Format(R"({{{} "AudioSource": {{}}}})", components));
    object->GetComponent<AudioSource>()->clip = ClipOf(samples);
    object->GetComponent<AudioSource>()->Play();
    Frames();
    std::vector<float> mix = AudioDevice::Render(1);
    object->SetActive(false);
    // Rendered and thrown away, so that the rest of this sound does not run into the next one a
    // test hears.
    AudioDevice::Render(0.1);
    return mix;
  }

  // The result is a view into the mix, which must outlive it; a temporary lasts just to the end of
  // the full expression.
  static std::span<const float> Between(const std::vector<float>& mix, double from, double to) {
    const auto at = [](double time) {
      // The mix holds left and right in turn. Rounding to a whole frame before doubling makes
      // every range begin on a left sample.
      return 2 * std::lround(time * AudioDevice::kLoopbackFrequency);
    };
    return {mix.begin() + at(from), mix.begin() + at(to)};
  }
};

TEST_F(AudioSourceTest, PlaysAClipsLengthOnRealTimeWithoutADevice) {
  const Ref<AudioSource> source =
      Spawn(R"({"AudioSource": {"clip": "sounds/pulse.ogg", "playOnEnable": true}})")
          ->GetComponent<AudioSource>();
  EXPECT_NEAR(source->clip->Length(), 1.6, 0.01);
  // The clip lasts 1.6 s and has to run out between 1.5 and 1.7 s although game time stands still.
  Time::SetScale(0);
  Seconds(1.5);
  EXPECT_TRUE(source->IsPlaying());
  Seconds(0.2);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  // Four seconds are two and a half times the clip, so only a loop can still be playing.
  Seconds(4);
  EXPECT_TRUE(source->IsPlaying());
  source->Owner().SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AFileSoundsLikeItsSamples) {
  ASSERT_TRUE(AudioDevice::OpenLoopback());
  const Ref<AudioSource> source = Add<AudioSource>();
  source->clip = Content::Load<AudioClip>("sounds/button.ogg");
  source->Play();
  Frames();
  const std::vector<float> mix = AudioDevice::Render(1);
  // The reference is the clip's own decoded samples, played from memory. The peak is checked too,
  // since two silences would also agree.
  const float expected = StrengthOf(600, Hear(source->clip->ReadSamples()));
  EXPECT_GT(std::ranges::max(mix), 0.1);
  EXPECT_NEAR(StrengthOf(600, mix), expected, expected / 10);
}

TEST_F(AudioSourceTest, ASoundThatCannotBeReadIsAnErrorAndASilence) {
  const std::string whole = Content::ReadFile("sounds/button.ogg");
  // The files are broken in different ways: a few first bytes, the right size with nothing but
  // zeros, the first half alone, and no file at all. Each must still load as a clip, with one
  // error that names its path.
  WriteContent("sounds/head.ogg", "OggS and then nothing");
  WriteContent("sounds/zeros.ogg", std::string(whole.size(), '\0'));
  WriteContent("sounds/cut.ogg", whole.substr(0, whole.size() / 2));
  ASSERT_TRUE(AudioDevice::OpenLoopback());
  for (const char* path :
       {"sounds/head.ogg", "sounds/zeros.ogg", "sounds/cut.ogg", "sounds/absent.ogg"}) {
    const Ref<AudioSource> source = Add<AudioSource>();
    source->clip = Content::Load<AudioClip>(path);
    ASSERT_TRUE(source->clip) << path;
    EXPECT_EQ(TakeLog(path), 1) << path;
    source->Play();
    Frames();
    EXPECT_THAT(AudioDevice::Render(0.2), testing::Each(0.0F)) << path;
    Seconds(0.2);
    EXPECT_FALSE(source->IsPlaying()) << path << " ends soon, so what waits for it goes on";
  }
}

TEST_F(AudioSourceTest, CutOffFiltersKeepTheirSideOfTheCutOff) {
  for (const float hertz : {100.0F, 8000.0F}) {
    const std::vector<float> tone = Sine(hertz, 1);
    // The strength with the filter divided by the strength without it, so the level of the tone
    // cancels out: 1 is passed whole, 0 is held back. With the cut-off at 1000, the low-pass
    // filter keeps 100 Hz and removes 8000 Hz.
    const auto share = [&](const char* filter) {
      const std::string json =
          Format(R"("{}": {{"settings": {{"cutoffFrequency": 1000}}}},)", filter);
      return StrengthOf(hertz, Hear(tone, json)) / StrengthOf(hertz, Hear(tone));
    };
    EXPECT_NEAR(share("AudioLowPassFilter"), hertz < 1000 ? 1 : 0, 0.03);
    EXPECT_NEAR(share("AudioHighPassFilter"), hertz < 1000 ? 0 : 1, 0.03);
  }
}

TEST_F(AudioSourceTest, DistortionAddsOvertonesUnlessDisabled) {
  const std::vector<float> tone = Sine(500, 1);
  // 1500 Hz is the third harmonic of the 500 Hz tone and is absent from the tone itself.
  EXPECT_GT(StrengthOf(1500, Hear(tone, R"("AudioDistortionFilter": {},)")), 0.01);
  EXPECT_LT(StrengthOf(1500, Hear(tone, R"("AudioDistortionFilter": {"enabled": false},)")), 0.001);
}

TEST_F(AudioSourceTest, EchoChorusAndReverbRingOn) {
  std::vector<float> blip = Sine(1000, 0.1F);
  // Pads the 0.1 s tone with zeros to a full second, so whatever sounds after the tone comes from
  // a filter.
  blip.resize(AudioDevice::kLoopbackFrequency);
  const std::vector<float> dry = Hear(blip);
  const float strength = StrengthOf(1000, Between(dry, 0, 0.1));
  EXPECT_LT(std::ranges::max(Between(dry, 0.11, 1)), 0.0001);

  const std::vector<float> echo = Hear(blip, R"("AudioEchoFilter": {"settings": {"delay": 400}},)");
  // With a delay of 400 ms there is silence until 0.4 s, then a repeat as strong as the tone, and
  // at 0.8 s a second one at half that.
  EXPECT_LT(std::ranges::max(Between(echo, 0.11, 0.39)), 0.0001);
  EXPECT_NEAR(StrengthOf(1000, Between(echo, 0.4, 0.5)) / strength, 1, 0.03);
  EXPECT_NEAR(StrengthOf(1000, Between(echo, 0.8, 0.9)) / strength, 0.5, 0.03);

  const std::vector<float> chorus = Hear(blip, R"("AudioChorusFilter": {},)");
  // The opening of the tone comes through at half strength. What the chorus adds runs on past the
  // tone's end and is over by 0.15 s.
  EXPECT_NEAR(StrengthOf(1000, Between(chorus, 0.005, 0.035)) / strength, 0.5, 0.03);
  EXPECT_GT(std::ranges::max(Between(chorus, 0.11, 0.14)), 0.02);
  EXPECT_LT(std::ranges::max(Between(chorus, 0.15, 1)), 0.0001);

  EXPECT_GT(std::ranges::max(Between(Hear(blip, R"("AudioReverbFilter": {},)"), 0.2, 0.5)), 0.002);
}

TEST_F(AudioSourceTest, ALongSoundStreamsAsItWouldPlayHeld) {
  // Stereo, with a pitch on each side that swells over the sound, so that a block out of place or
  // a channel swapped shows.
  constexpr double kSeconds = 10.5;
  std::vector<float> samples;
  for (int frame = 0; frame < kSeconds * AudioDevice::kLoopbackFrequency; ++frame) {
    const double time = static_cast<double>(frame) / AudioDevice::kLoopbackFrequency;
    // Grows from 0.2 to 0.725 over the 10.5 s, so it stays below full scale.
    const double swell = 0.2 + 0.05 * time;
    samples.push_back(static_cast<float>(swell * std::sin(2 * std::numbers::pi * 440 * time)));
    samples.push_back(static_cast<float>(swell * std::sin(2 * std::numbers::pi * 700 * time)));
  }
  WriteContent("sounds/long.wav", WaveFileOf(samples, 2));
  ASSERT_TRUE(AudioDevice::OpenLoopback());
  const std::shared_ptr<AudioClip> streamed = Content::Load<AudioClip>("sounds/long.wav");
  // Made from the streamed clip's own samples, so the two can differ only in how they are fed to
  // the source.
  const std::shared_ptr<AudioClip> held =
      AudioClip::Create("Held", streamed->ReadSamples(), 2, AudioDevice::kLoopbackFrequency);
  // If both clips were of one kind, the comparison below would prove nothing.
  ASSERT_TRUE(streamed->IsStreamed());
  ASSERT_FALSE(held->IsStreamed());
  EXPECT_DOUBLE_EQ(streamed->Length(), kSeconds);

  struct Case {
    std::string_view components;
    bool loops;
    double from;  ///< Seconds into the sound.
    double seconds;
  };
  const Case cases[] = {
      {"", false, 0, 2},
      {"", true, 9.5, 2},  // Around the loop, to its start.
      {"", false, 10, 1},  // Past the end.
      {R"("AudioLowPassFilter": {"settings": {"cutoffFrequency": 600}},)", false, 0, 1.5},
      {R"("AudioEchoFilter": {"settings": {"delay": 300}},)", false, 0, 1.5},
      {R"("AudioChorusFilter": {}, "AudioDistortionFilter": {},)", false, 8.8, 1.5},
  };
  for (const Case& test : cases) {
    // Plays one case from start to finish on a fresh object, the same way for either clip. The
    // first 0.3 s and the restart check that a stream goes back to its beginning.
    const auto hear = [&](const std::shared_ptr<AudioClip>& clip) {
      const Ref<SceneObject> object =
          Spawn(Format(R"({{{} "AudioSource": {{}}}})", test.components));
      const Ref<AudioSource> source = object->GetComponent<AudioSource>();
      source->clip = clip;
      source->loop = test.loops;
      source->Play();
      Frames();
      // Played a little, then from the start again.
      AudioDevice::Render(0.3);
      source->Stop();
      source->Play();
      Frames();
      // Skips to the part under test. From 9.5 s, for example, a looping sound is heard for its
      // last second and then for its first.
      AudioDevice::Render(test.from);
      std::vector<float> mix = AudioDevice::Render(test.seconds);
      Destroy(object);
      Frames();
      AudioDevice::Render(0.1);
      return mix;
    };
    const std::vector<float> fromHeld = hear(held);
    const std::vector<float> fromStream = hear(streamed);
    EXPECT_GT(std::ranges::max(fromHeld), 0.1) << test.components << test.from;
    // Equal sample for sample, with no tolerance: filters must carry their state across the
    // stream's blocks without a trace.
    EXPECT_EQ(fromStream, fromHeld) << test.components << test.from;
  }
}

TEST_F(AudioSourceTest, AStreamedFileThatGoesMissingPlaysAsSilenceAndSaysSo) {
  WriteContent("sounds/long.wav", WaveFileOf(Sine(500, 12), 1));
  ASSERT_TRUE(AudioDevice::OpenLoopback());
  const Ref<AudioSource> source = Add<AudioSource>();
  source->clip = Content::Load<AudioClip>("sounds/long.wav");
  // Removed between loading and playing, so the clip already knows its length but finds nothing to
  // read.
  std::filesystem::remove(*Content::Locate("sounds/long.wav"));
  source->Play();
  Frames();
  EXPECT_THAT(AudioDevice::Render(1), testing::Each(0.0F));
  EXPECT_EQ(TakeLog("long.wav: cannot be read to its end, which plays as silence"), 1);
  EXPECT_TRUE(source->IsPlaying()) << "It keeps its length.";
}

TEST_F(AudioSourceTest, A3DSoundFadesWithDistanceAndComesFromItsSide) {
  ASSERT_TRUE(AudioDevice::OpenLoopback());
  Add<AudioListener>();
  // There are two listeners, and the later one is what the sound is heard from.
  const Ref<AudioListener> ears = Add<AudioListener>();
  const Ref<AudioSource> source = Add<AudioSource>();
  source->clip = ClipOf(Sine(500, 5));
  // Without the blend at 1, the listener's position would not fully decide the sound.
  source->spatialBlend = 1;
  source->Play();
  const auto hearFrom = [&](Vec3 position) {
    // The listener moves while the source stays at the origin and plays on; its 5 s have to last
    // for all the positions.
    ears->GetTransform().SetPosition(position);
    Frames();
    return Listen();
  };
  const float near = StrengthOf(500, hearFrom({0, 0, -1}));
  // Four times the distance leaves a quarter of the strength.
  EXPECT_NEAR(StrengthOf(500, hearFrom({0, 0, -4})) / near, 0.25, 0.01);
  // Standing at x = -1, the listener has the source on its right, so channel 1 must be more than
  // three times as strong as channel 0.
  const std::vector<float> fromTheRight = hearFrom({-1, 0, 0});
  EXPECT_GT(StrengthOf(500, fromTheRight, 1), 3 * StrengthOf(500, fromTheRight, 0));
}

}  // namespace
}  // namespace sandfin
