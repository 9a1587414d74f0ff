#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace sandfin {

/// A clip as steps of a two-motor rumble.
struct RumbleDescription {
  bool IsValid() const {
    return !durationsMs.empty() && durationsMs.size() == lowFrequencyMotorSpeeds.size() &&
           durationsMs.size() == highFrequencyMotorSpeeds.size();
  }

  std::vector<int> durationsMs;
  int totalDurationMs = 0;
  std::vector<float> lowFrequencyMotorSpeeds;
  std::vector<float> highFrequencyMotorSpeeds;
};

struct HapticClip {
  std::string json;
  RumbleDescription rumble;
};

/// Vibration: nine presets, and below them one loaded clip. It initialises itself on first use.
class TervaneHaptics {
 public:
  enum class ePresetType {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
  };

  struct Pattern {
    /// The clip JSON; empty without the template resource.
    std::string ToClip() const;

    std::vector<float> time;
    std::vector<float> amplitude;
  };

  struct Preset {
    ePresetType Type = ePresetType::None;
    std::vector<float> MaximumAmplitudePattern;
    std::string JsonClip;
  };

  /// Whether the device can play clips. Throws when the settings or a template are missing.
  static bool Initialize();

  static void Play(ePresetType type);

  /// Plays the loaded clip, or the fallback preset on a device that cannot play clips.
  static void Play();
  static void Stop();
  static void Seek(float time);
  static void Loop(bool enabled);
  static bool IsPlaying();

  static void Load(const std::string& json);
  static void Load(const std::string& json, const RumbleDescription& rumble);
  static void Load(const HapticClip& clip) { Load(clip.json, clip.rumble); }

  /// Scales the loaded clip, on top of the project's output level.
  static void clipLevel(float level);

  /// No supported device can shift a clip's frequency.
  static void clipFrequencyShift(float shift);

  static const Preset& GetPresetForType(ePresetType type);
  static float GetPresetDuration(ePresetType type);

  static inline ePresetType FallbackPreset = ePresetType::None;
  static inline Event<> OnLoadedClipChanged;
  static inline Event<> OnPlaybackStarted;
  static inline Event<> OnPlaybackStopped;
};

using ePresetType = TervaneHaptics::ePresetType;

}  // namespace sandfin
