/*
 * Plays haptic presets and clips on a motor that only records, so that the strengths sent to it
 * can be compared with the expected ones. A test first describes the device through `Attach`, then
 * plays and steps simulated time, during which the strengths arrive. Start and stop events collect
 * in one string, so their order can be checked too.
 */
#include "engine/platform/preferences.h"
#include "engine/platform/vibration.h"
#include "services/haptics/tervane_haptics.h"
#include "support/services_test.h"

namespace sandfin {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class HapticsTest : public ServicesTest {
 protected:
  void Attach(int apiLevel, bool hasAmplitudeControl) {
    // A repeat of the last strength is dropped, so a pulse held over several frames leaves one
    // entry. A 0 that comes first is still recorded.
    VibrationMotor::Current() = {apiLevel, hasAmplitudeControl, [this](float strength, float) {
                                   if (felt.empty() || felt.back() != strength)
                                     felt.push_back(strength);
                                 }};
    TervaneHaptics::OnPlaybackStarted.Subscribe([this] { events += "started "; });
    TervaneHaptics::OnPlaybackStopped.Subscribe([this] { events += "stopped "; });
  }

  std::vector<float> felt;  ///< Each change of the motor's strength.
  std::string events;
};

TEST_F(HapticsTest, TheFirstPresetPlaysItsClipAtTheOutputLevel) {
  WriteProjectSettings(R"("hapticsOutputLevel": 0.5)");
  Attach(30, true);
  TervaneHaptics::Play(ePresetType::Selection);
  EXPECT_EQ(events, "started stopped ");
  // Six frames outlast the clip's 0.04 s, so the closing 0 has arrived as well.
  Seconds(0.1);
  EXPECT_THAT(felt, ElementsAre(FloatEq(0.471F / 2), 0));
  EXPECT_THAT(
      TervaneHaptics::GetPresetForType(ePresetType::Selection).JsonClip,
      testing::HasSubstr(R"([{ "time":0,"amplitude":0.471},{ "time":0.04,"amplitude":0.471}])"));
  EXPECT_EQ(TervaneHaptics::GetPresetForType(ePresetType{42}).Type, ePresetType::MediumImpact);
}

TEST_F(HapticsTest, ThePlayersSwitchWinsOverTheProjects) {
  Attach(30, true);
  Preferences::SetInt("tvn_haptics_enabled", 0);
  TervaneHaptics::Play(ePresetType::HeavyImpact);
  Seconds(0.5);
  EXPECT_TRUE(felt.empty());
}

TEST_F(HapticsTest, AnOlderDevicePlaysTimingsAtFullStrength) {
  Attach(20, false);
  TervaneHaptics::Play(ePresetType::Failure);
  Seconds(0.6);
  EXPECT_THAT(felt, ElementsAre(1, 0, 1, 0, 1, 0, 1, 0));
  // The preset played as timings raised neither event, whereas `Play()` with the fallback preset
  // below raises both.
  EXPECT_EQ(events, "");

  TervaneHaptics::FallbackPreset = ePresetType::Warning;
  TervaneHaptics::Play();
  Seconds(0.25);
  EXPECT_TRUE(TervaneHaptics::IsPlaying());
  Seconds(0.05);
  EXPECT_EQ(events, "started stopped ");
}

TEST_F(HapticsTest, AClipSeeksAndLoopsUntilStopped) {
  Attach(30, true);
  TervaneHaptics::Load(
      R"({"amplitude": [{"time": 0, "amplitude": 0}, {"time": 1, "amplitude": 1}]})",
      {{1000}, 1000, {1}, {1}});
  TervaneHaptics::Seek(0.75F);
  TervaneHaptics::Play();
  // Starting at 0.75 of a one-second ramp leaves 0.25 s, so 0.3 s runs past its end.
  Seconds(0.3);
  EXPECT_EQ(felt.front(), 0.75F);
  EXPECT_FALSE(TervaneHaptics::IsPlaying());

  TervaneHaptics::Loop(true);
  TervaneHaptics::Play();
  // Two passes and a half end at 0.5. Had the earlier seek still applied, 0.75 + 2.5 = 3.25 would
  // give 0.25.
  Seconds(2.5);
  EXPECT_NEAR(felt.back(), 0.5, 0.02);
  EXPECT_TRUE(TervaneHaptics::IsPlaying());
  TervaneHaptics::Stop();
  Frames(2);
  EXPECT_EQ(felt.back(), 0);
  EXPECT_EQ(events, "started stopped started stopped ");
}

TEST_F(HapticsTest, ATooOldDeviceStaysStill) {
  Attach(16, true);
  TervaneHaptics::Play(ePresetType::Success);
  Seconds(0.5);
  EXPECT_TRUE(felt.empty());
}

}  // namespace
}  // namespace sandfin
