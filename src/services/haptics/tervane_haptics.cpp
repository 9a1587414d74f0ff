/*
 * Plays vibration by one of two routes, which `Initialize` chooses between. A device that can play
 * clips gets JSON through `Load`, and `Play` starts it together with a timer that marks the clip's
 * expected end. Another device above the version limit gets a bare pattern of times instead. The
 * state is shared by the whole file, and `HandleFinishedPlayback` resets the playback part of it,
 * both for `Stop` and for the timer. Calls that depend on the settings, the presets or the player
 * go through `Initialize` first.
 */
#include "services/haptics/tervane_haptics.h"

#include "engine/platform/preferences.h"
#include "engine/platform/vibration.h"
#include "engine/scene/content.h"
#include "framework/startup/project_settings.h"
#include "services/haptics/tervane_haptics_native.h"

namespace sandfin {
namespace {

using enum ePresetType;

constexpr const char* kSwitchKey = "tvn_haptics_enabled";
constexpr const char* kPatternTemplate = "haptics-pattern-template";
// The limit itself is excluded: level 16 fails `IsVersionSupported` and level 17 passes.
constexpr int kNewestUnsupportedApiLevel = 16;

// Times are in seconds, ascend from 0 and pair by index with the amplitudes. The last time doubles
// as the preset's duration, so `Success` lasts 0.24 s.
const std::pair<ePresetType, TervaneHaptics::Pattern> kPatterns[] = {
    {Selection, {{0, 0.04F}, {0.471F, 0.471F}}},
    {LightImpact, {{0, 0.04F}, {0.156F, 0.156F}}},
    {MediumImpact, {{0, 0.08F}, {0.471F, 0.471F}}},
    {HeavyImpact, {{0, 0.16F}, {1, 1}}},
    {RigidImpact, {{0, 0.04F}, {1, 1}}},
    {SoftImpact, {{0, 0.16F}, {0.156F, 0.156F}}},
    {Success, {{0, 0.04F, 0.08F, 0.24F}, {0, 0.157F, 0, 1}}},
    {Failure,
     {{0, 0.08F, 0.12F, 0.2F, 0.24F, 0.4F, 0.44F, 0.48F}, {0, 0.47F, 0, 0.47F, 0, 1, 0, 0.157F}}},
    {Warning, {{0, 0.12F, 0.24F, 0.28F}, {0, 1, 0, 0.47F}}},
};

bool isInitialized = false;
bool deviceMeetsAdvancedRequirements = false;
bool _hapticsEnabled = true;
float _outputLevel = 1;
std::map<ePresetType, TervaneHaptics::Preset> presets;

float clipLoadedDurationSecs = 0;
float lastSeekTime = 0;
bool isLoopingEnabledByUser = false;
// Looping as it was when playback began. `isLoopingEnabledByUser` may change during playback
// without altering this.
bool isPlaybackLooping = false;
Task<> playbackFinishedTimer;

bool IsVersionSupported() {
  return VibrationMotor::Current().apiLevel > kNewestUnsupportedApiLevel;
}

// Forgets the seek position, so that the next `Play` counts the whole clip again. The stop event
// is raised last, when `IsPlaying` already gives false.
void HandleFinishedPlayback() {
  lastSeekTime = 0;
  isPlaybackLooping = false;
  playbackFinishedTimer.Stop();
  TervaneHaptics::OnPlaybackStopped.Raise();
}

Task<> FinishAfter(float seconds) {
  co_await Delay(seconds, Clock::Real);
  HandleFinishedPlayback();
}

}  // namespace

// Each time and amplitude pair becomes one JSON point, and the joined points replace the
// template's placeholder. An amplitude of 1.2 is written as 1. `at` throws if there are fewer
// amplitudes than times.
std::string TervaneHaptics::Pattern::ToClip() const {
  std::vector<std::string> points;
  for (std::size_t i = 0; i < time.size(); ++i) {
    points.push_back(Format(R"({{ "time":{},"amplitude":{}}})", time[i], Clamp01(amplitude.at(i))));
  }
  return ReplaceAll(Resources::LoadText(kPatternTemplate).value_or(""), "{amplitude-envelope}",
                    Join(points, ","));
}

bool TervaneHaptics::Initialize() {
  if (isInitialized) return deviceMeetsAdvancedRequirements;
  // A stored switch overrides the project's setting: 1 turns haptics on and another stored number
  // turns them off.
  _hapticsEnabled = Preferences::Has(kSwitchKey) ? Preferences::GetInt(kSwitchKey) == 1
                                                 : ProjectSettings::Instance()->enableHaptics;
  _outputLevel = ProjectSettings::Instance()->hapticsOutputLevel;
  for (const char* name :
       {"haptics-emphasis-template", "haptics-constant-template", kPatternTemplate}) {
    if (!Resources::LoadText(name))
      throw DataError(Format("The resource \"{}\" is missing.", name));
  }
  for (const auto& [type, pattern] : kPatterns)
    presets[type] = {type, pattern.time, pattern.ToClip()};

  if (IsVersionSupported()) {
    TervaneHapticsNative::Initialize();
    deviceMeetsAdvancedRequirements =
        TervaneHapticsNative::DeviceMeetsMinimumPlatformRequirements();
  }
  // Set last, so that a call which threw over a missing template is tried afresh by the next one.
  isInitialized = true;
  return deviceMeetsAdvancedRequirements;
}

void TervaneHaptics::Play(ePresetType type) {
  if (type == None) return;
  const bool playsClips = Initialize();
  // Tested after `Initialize`, which is what reads the switch.
  if (!_hapticsEnabled) return;
  const Preset& preset = GetPresetForType(type);
  if (playsClips) {
    // A preset takes the place of the loaded clip and turns looping off, so the caller's own clip
    // must be loaded again afterwards.
    Load(preset.JsonClip);
    Loop(false);
    Play();
  } else if (IsVersionSupported()) {
    TervaneHapticsNative::PlayMaximumAmplitudePattern(preset.MaximumAmplitudePattern);
  }
}

void TervaneHaptics::Play() {
  const bool playsClips = Initialize();
  if (!_hapticsEnabled) return;
  float duration = 0;
  if (playsClips) {
    // What is left after a seek: a clip of 2 s sought to 0.5 s has 1.5 s to run.
    duration = clipLoadedDurationSecs - lastSeekTime;
    TervaneHapticsNative::Play();
  } else if (IsVersionSupported()) {
    duration = GetPresetDuration(FallbackPreset);
    Play(FallbackPreset);
  }
  isPlaybackLooping = playsClips && isLoopingEnabledByUser;
  OnPlaybackStarted.Raise();

  // With `FallbackPreset` at `None` the duration is 0, and the stop event follows the start event
  // at once.
  if (duration <= 0) return HandleFinishedPlayback();
  // The timer of an earlier playback would otherwise end this one too soon. A looping clip gets no
  // timer, and `IsPlaying` relies on `isPlaybackLooping` for it.
  playbackFinishedTimer.Stop();
  if (!isPlaybackLooping) playbackFinishedTimer = FinishAfter(duration);
}

void TervaneHaptics::Stop() {
  // Clips and patterns have separate native players, so the one that this device uses must be
  // stopped.
  Initialize() ? TervaneHapticsNative::Stop() : TervaneHapticsNative::StopPattern();
  HandleFinishedPlayback();
}

void TervaneHaptics::Seek(float time) {
  if (Initialize()) {
    TervaneHapticsNative::Stop();
    TervaneHapticsNative::Seek(time);
  }
  lastSeekTime = time;
}

void TervaneHaptics::Loop(bool enabled) {
  if (Initialize()) TervaneHapticsNative::Loop(enabled);
  isLoopingEnabledByUser = enabled;
}

bool TervaneHaptics::IsPlaying() { return playbackFinishedTimer.IsRunning() || isPlaybackLooping; }

void TervaneHaptics::Load(const std::string& json) {
  lastSeekTime = 0;
  clipLoadedDurationSecs = 0;
  if (Initialize()) TervaneHapticsNative::Load(json);
  // A level set for the previous clip must not carry over, which leaves just the project's output
  // level.
  clipLevel(1);
  OnLoadedClipChanged.Raise();
}

void TervaneHaptics::Load(const std::string& json, const RumbleDescription& rumble) {
  Load(json);
  // JSON alone gives no duration here, so it is taken from the rumble steps: 1500 ms become 1.5 s.
  if (clipLoadedDurationSecs == 0 && rumble.IsValid()) {
    clipLoadedDurationSecs = static_cast<float>(rumble.totalDurationMs) / 1000;
  }
}

void TervaneHaptics::clipLevel(float level) {
  // The two factors multiply: an output level of 0.5 and a clip level of 0.5 give 0.25.
  if (Initialize()) TervaneHapticsNative::SetAmplitudeMultiplication(_outputLevel * level);
}

void TervaneHaptics::clipFrequencyShift(float shift) {
  if (Initialize()) TervaneHapticsNative::SetFrequencyShift(shift);
}

// A type without a preset, `None` included, gets `MediumImpact`, so `at` finds an entry.
const TervaneHaptics::Preset& TervaneHaptics::GetPresetForType(ePresetType type) {
  Initialize();
  return presets.at(presets.contains(type) ? type : MediumImpact);
}

float TervaneHaptics::GetPresetDuration(ePresetType type) {
  return type == None ? 0 : GetPresetForType(type).MaximumAmplitudePattern.back();
}

}  // namespace sandfin
