/*
 * Plays pure tones through a loopback audio device and measures how strongly each frequency is
 * heard, so volume, fades and filters are checked on the actual output. StartAudio opens the
 * device, starts the services and adds the test sounds, and has to run before a test plays or
 * listens. Two tones of different pitch let one recording tell two sounds apart. Other tests count
 * the audio sources to show that the pools neither lose one nor hand it out twice.
 */
#include "engine/platform/preferences.h"
#include "services/audio/audio_listener_priority.h"
#include "services/audio/audio_utils.h"
#include "support/listening.h"
#include "support/services_test.h"

namespace sandfin {
namespace {

using enum eMixerChannel;

// Both tones make a whole number of cycles in their one-second clips, so a loop joins without a
// jump.
constexpr float kLow = 400;
constexpr float kHigh = 1000;

class AudioTest : public ServicesTest {
 protected:
  /// Starts the pack's audio service with some plain tones added to its database.
  void StartAudio() {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    StartServices();
    database = Resources::Load<AudioDatabase>("AudioDatabase");
    AddSound({.id = "LOW", .clips = {ClipOf(Sine(kLow, 1), "Low")}, .spatialBlend = 0});
    AddSound({.id = "HIGH", .clips = {ClipOf(Sine(kHigh, 1), "High")}, .spatialBlend = 0});
    // The entry exists but its clip is null, unlike an unknown id, which has no entry at all.
    AddSound({.id = "HOLE", .clips = {nullptr}, .spatialBlend = 0});
  }

  // The database reference is let go before the base class tears the services down.
  void TearDown() override {
    database = nullptr;
    ServicesTest::TearDown();
  }

  void AddSound(AudioData data) {
    database->audioData.push_back(std::move(data));
    // The list was changed directly, so the database has to be told before the new id is looked
    // up.
    database->OnFieldsChanged();
  }

  // A play request does not finish in the call itself; the source is known a frame later. The
  // result is empty when nothing could be played.
  Ref<AudioSource> Play(const Task<Ref<AudioSource>>& play) {
    EXPECT_FALSE(play.IsDone());
    Frames();
    return play.Result();
  }

  float Hear(float hertz) {
    // One frame passes first, so that a volume or tune changed just before is already in the
    // recording.
    Frames();
    return StrengthOf(hertz, Listen());
  }

  /// The high tone as a file long enough to be streamed, as the pack's tunes are.
  std::shared_ptr<AudioClip> HighTune() {
    WriteContent("music/high.wav", WaveFileOf(Sine(kHigh, 11), 1));
    return Content::Load<AudioClip>("music/high.wav");
  }

  static int Playing() {
    return std::ranges::count_if(FindAll<AudioSource>(), [](auto s) { return s->IsPlaying(); });
  }

  /// Counts all sources once ten 2D sounds play: one that a pool has lost makes it grow.
  int SourcesWithAFullLoad() {
    // Ten sounds use up the 2D pool as it was first filled. With a source missing, the tenth sound
    // would need a new one and the total would exceed kFirstSources.
    for (int i = 0; i < 10; ++i) TervaneAudio::PlaySFX("LOW");
    Frames();
    EXPECT_EQ(Playing(), 10);
    return static_cast<int>(FindAll<AudioSource>(true).size());
  }

  static constexpr int kFirstSources = 22;

  std::shared_ptr<AudioDatabase> database;
};

TEST_F(AudioTest, ThePackHasAnEntryForEverySoundFile) {
  StartAudio();
  for (const std::filesystem::path file : Content::List("sounds")) {
    // Ids are the upper-case file names without extension: sounds/splash.wav would need the entry
    // SPLASH.
    const auto sound = database->GetAudio(ToUpper(file.stem().native()));
    ASSERT_TRUE(sound) << file;
    EXPECT_EQ(sound->clips.at(0)->Name(), file.stem());
  }
}

TEST_F(AudioTest, ChannelsScaleTheirOwnSoundsInDecibels) {
  StartAudio();
  TervaneAudio::PlayMusic("LOW");
  // The effect loops, as a single one-second tone would end before the later measurements.
  TervaneAudio::PlaySFX("HIGH", 0, true);
  const float music = Hear(kLow);
  const float effect = Hear(kHigh);
  // Both must be clearly audible, since they are the divisors of the ratios below.
  ASSERT_GT(std::min(music, effect), 0.1);

  TervaneAudio::SetVolume(SFX, 0.75F);
  // A volume of 0.75 means 20 dB less, which is a factor of 10^(-20/20) = 0.1 and not 0.75.
  EXPECT_NEAR(Hear(kHigh) / effect, 0.1, 0.002);
  EXPECT_NEAR(Hear(kLow) / music, 1, 0.02);
  TervaneAudio::SetVolume(MASTER, 0.75F);
  // Channel and master multiply: 0.1 * 0.1 = 0.01 for the effect, while the music gets the
  // master's 0.1 alone.
  EXPECT_NEAR(Hear(kHigh) / effect, 0.01, 0.001);
  EXPECT_NEAR(Hear(kLow) / music, 0.1, 0.002);

  TervaneAudio::SetVolume(SFX, 1.5F);
  // The volume in use is limited to 1, but the preference keeps the number as given.
  EXPECT_EQ(TervaneAudio::GetVolume(SFX), 1);
  EXPECT_EQ(Preferences::GetFloat("SFXVolume"), 1.5F);
}

TEST_F(AudioTest, AMuteHoldsThroughASecondMuteAndANewVolume) {
  StartAudio();
  TervaneAudio::PlayMusic("LOW");
  const float full = Hear(kLow);
  TervaneAudio::MuteChannel(MASTER);
  // The second mute must not take the silent level for the one to restore.
  TervaneAudio::MuteChannel(MASTER);
  EXPECT_LT(Hear(kLow), 1e-6);
  TervaneAudio::UnMuteChannel(MASTER);
  EXPECT_NEAR(Hear(kLow) / full, 1, 0.02);

  TervaneAudio::MuteChannel(MASTER);
  // A volume set during a mute stays unheard until the channel is unmuted.
  TervaneAudio::SetVolume(MASTER, 0.75F);
  EXPECT_LT(Hear(kLow), 1e-6);
  TervaneAudio::UnMuteChannel(MASTER);
  EXPECT_NEAR(Hear(kLow) / full, 0.1, 0.002);
}

TEST_F(AudioTest, VolumesButNotMutesOutlastARestart) {
  InEarlierLaunch([&] {
    StartServices();
    TervaneAudio::SetVolume(MUSIC, 0.8F);
    TervaneAudio::MuteChannel(MUSIC);
    TervaneAudio::MuteChannel(SFX);
  });
  StartServices();
  EXPECT_FLOAT_EQ(TervaneAudio::GetVolume(MUSIC), 0.8F);
  EXPECT_EQ(TervaneAudio::GetVolume(SFX), 1);
}

TEST_F(AudioTest, MusicCrossFadesAndFadesOut) {
  StartAudio();
  AddSound({.id = "HIGH_TUNE", .clips = {HighTune()}, .spatialBlend = 0});
  // Makes sure the second round of the loop really covers streamed playback.
  ASSERT_TRUE(database->GetAudio("HIGH_TUNE")->clips[0]->IsStreamed());
  for (const char* high : {"HIGH", "HIGH_TUNE"}) {
    TervaneAudio::PlayMusic("LOW");
    const float full = Hear(kLow);
    TervaneAudio::PlayMusic(high, 1);
    Seconds(0.25);
    // Both tones are measured in the same recording; two calls of Hear would catch the fade at
    // different moments.
    const std::vector<float> blend = Listen();
    // The fade is linear over one second, so after 0.25 s the old tune is at 0.75 and the new one
    // at 0.25.
    EXPECT_NEAR(StrengthOf(kLow, blend) / full, 0.75, 0.03) << high;
    EXPECT_NEAR(StrengthOf(kHigh, blend) / full, 0.25, 0.03) << high;

    // Asking for the current tune again, even with no fade, must neither restart it nor cut the
    // fade short, so both sources go on.
    TervaneAudio::PlayMusic(high, 0);
    EXPECT_EQ(Playing(), 2) << high << ": the tune that is playing is left alone.";
    Seconds(0.8);
    EXPECT_LT(Hear(kLow), 0.001) << high;
    EXPECT_NEAR(Hear(kHigh) / full, 1, 0.03) << high;

    TervaneAudio::FadeOutMusic(1);
    Seconds(0.5);
    EXPECT_NEAR(Hear(kHigh) / full, 0.5, 0.03) << high;
    Seconds(0.6);
    EXPECT_EQ(Playing(), 0) << high;
  }
}

TEST_F(AudioTest, ANewerTuneCancelsAFade) {
  StartAudio();
  TervaneAudio::PlayMusic("LOW");
  const float full = Hear(kLow);
  TervaneAudio::PlayMusic("HIGH", 1);
  Seconds(0.5);
  // Arrives halfway through the one-second fade. Both earlier sources must stop, leaving just the
  // newest tune at full strength.
  TervaneAudio::PlayMusic("LOW", 1);
  Seconds(1.1);
  EXPECT_EQ(TakeLog("[TervaneAudio]  Previous music fade cancelled."), 1);
  EXPECT_EQ(Playing(), 1);
  EXPECT_NEAR(Hear(kLow) / full, 1, 0.02);
}

TEST_F(AudioTest, DelaysRunOnGameTimeAndPoolsGrowOnlyWhenEmpty) {
  StartAudio();
  Time::SetScale(0);
  // The delays count scaled time, so a whole second at scale 0 starts none of these.
  for (int i = 0; i < 12; ++i) TervaneAudio::PlaySFX("LOW", 0.5F);
  Seconds(1);
  EXPECT_EQ(Playing(), 0);
  Time::SetScale(1);
  Seconds(0.6);
  EXPECT_EQ(Playing(), 12);
  Seconds(1);
  // Twelve sounds at once needed two sources beyond the first ten. Those two stay in the pool
  // after the tones end, so ten more sounds add none.
  EXPECT_EQ(SourcesWithAFullLoad(), kFirstSources + 2);
}

TEST_F(AudioTest, NoWayOfEndingLosesASourceOrReturnsItTwice) {
  StartAudio();
  EXPECT_FALSE(Play(TervaneAudio::PlaySFX("UNKNOWN")));
  EXPECT_FALSE(Play(TervaneAudio::PlaySFX("HOLE")));
  Play(TervaneAudio::PlaySFX("HOLE", 0, true));
  Play(TervaneAudio::PlaySFX("HOLE", 0, true, 0.2F));

  const Ref<Transform> fish = SceneObject::Create("Fish")->GetTransform();
  const Ref<AudioSource> follower = Play(TervaneAudio::PlaySFX("LOW", 0, false, 0, {}, fish));
  fish->SetPosition({1, 2, 3});
  Frames();
  EXPECT_EQ(follower->GetTransform().Position(), Vec3(1, 2, 3));
  // The sound must stop when the object it follows is destroyed.
  Destroy(fish->Owner());
  Frames(2);
  EXPECT_FALSE(follower->IsPlaying());

  Play(TervaneAudio::PlaySFX("LOW", 0, true));
  Play(TervaneAudio::PlaySFX("HIGH", 0, true, /*loopBlendDuration=*/1.5F));
  Seconds(2);
  // A blended loop overlaps two sources, so HIGH accounts for two and the plain LOW loop for one.
  EXPECT_EQ(Playing(), 3) << "A blend longer than its clip goes on.";
  TervaneAudio::StopLoopingSFX("HIGH");
  EXPECT_EQ(Playing(), 1);
  TervaneAudio::StopAllLoopingSFX();
  Seconds(3);
  EXPECT_EQ(SourcesWithAFullLoad(), kFirstSources);
  // Had a source been returned twice, this eleventh sound could take over one that is still
  // playing, and the count would stay at ten.
  TervaneAudio::PlaySFX("LOW");
  Frames();
  EXPECT_EQ(Playing(), 11);
}

TEST_F(AudioTest, AnEntrysFiltersApplyToItAloneAndGiveAOneShotATail) {
  StartAudio();
  AudioData muffled = *database->GetAudio("HIGH");
  // The tone at 1000 Hz lies ten times above the cutoff, so hardly any of it should pass.
  muffled.effects = {{.type = AudioEffectType::LowPass, .lowPass = {{.cutoffFrequency = 100}}}};
  const Ref<AudioSource> source = Add<AudioSource>();
  const auto hear = [&](const AudioData& data) {
    source->clip = data.GetClip(*source, false);
    source->Play();
    return Hear(kHigh);
  };
  EXPECT_LT(hear(muffled), 0.005);
  EXPECT_EQ(source->clip->Name(), "High_with_tail");
  // A one-shot gets five seconds of silence for the effect to die away in: 1 + 5 = 6, and 11 + 5 =
  // 16 for the tune.
  EXPECT_EQ(source->clip->Length(), 6);
  // A looping source gets the entry's own clip, without a tail.
  EXPECT_EQ(muffled.GetClip(*source, true), muffled.clips[0]);

  muffled.clips = {HighTune()};
  EXPECT_LT(hear(muffled), 0.005);
  EXPECT_FALSE(source->clip->IsStreamed()) << "A tail makes a copy in memory, of exact length.";
  EXPECT_EQ(source->clip->Length(), 16);
  // The same source now plays an entry without effects, so the earlier filter must no longer act
  // on it.
  EXPECT_GT(hear(*database->GetAudio("HIGH")), 0.1);
  EXPECT_EQ(source->Owner().GetComponents<AudioFilter>().size(), 1);
}

TEST_F(AudioTest, TheTailCacheDropsItsOldestClip) {
  const auto padded = [](int n) {
    return AudioUtils::CreateClipWithTail(ClipOf({1}, ToText(n)), 0.01F);
  };
  // Holding this clip keeps its address from being reused, so the pointer comparisons below mean
  // what they say.
  const std::shared_ptr<AudioClip> first = padded(0);
  for (int n = 1; n < 100; ++n) padded(n);
  // The cache holds 100 clips, 0 to 99, so the first is still there. This hit does not renew it:
  // clip 100 pushes it out all the same.
  EXPECT_EQ(padded(0), first);
  padded(100);
  EXPECT_NE(padded(0), first);
}

TEST_F(AudioTest, TheHighestAndThenTheOldestListenerHears) {
  const auto add = [&](int priority) {
    return Spawn(
               Format(R"({{"AudioListener": {{}}, "AudioListenerPriority": {{"_priority": {}}}}})",
                      priority))
        ->GetComponent<AudioListener>();
  };
  const Ref<AudioListener> listeners[] = {add(1), add(5), add(5)};
  // Index 1 wins as the older of the two with priority 5. Once each winner is switched off, index
  // 2 and then index 0 take over.
  for (const int winner : {1, 2, 0}) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(listeners[i]->IsEnabled(), i == winner);
    listeners[winner]->Owner().SetActive(false);
  }
  Add<AudioListenerPriority>();
  EXPECT_EQ(TakeLog("There is no AudioListener attached to this object"), 1);
}

}  // namespace
}  // namespace sandfin
