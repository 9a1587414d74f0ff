#pragma once

#include <unordered_map>

#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_source.h"

namespace sandfin {

enum class AudioEffectType { Reverb, Echo, Chorus, Distortion, LowPass, HighPass };

/// One filter of a sound. Only the settings that `type` names are read.
struct AudioEffectSettings {
  static void Describe(Type<AudioEffectSettings>& type);

  AudioEffectType type = AudioEffectType::Reverb;
  ReverbSettings reverb;
  EchoSettings echo;
  ChorusSettings chorus;
  LowPassSettings lowPass;
  HighPassSettings highPass;
  DistortionSettings distortion;
};

/// What one sound id stands for.
struct AudioData {
  static void Describe(Type<AudioData>& type);

  /// Sets the source's filters for this sound and picks a clip, which for a one-shot with filters
  /// has a silent tail to ring out in. Throws when there are no clips.
  std::shared_ptr<AudioClip> GetClip(AudioSource& source, bool loop) const;

  std::string id;
  std::vector<std::shared_ptr<AudioClip>> clips;
  float volume = 1;
  float pitchMin = 1;
  float pitchMax = 1;
  float spatialBlend = 1;
  std::shared_ptr<AudioMixerGroup> mixerGroup;  ///< None is the group of the sound effects.
  std::vector<AudioEffectSettings> effects;
};

/// The designer's catalogue of sounds.
class AudioDatabase final : public Asset {
 public:
  static void Describe(Type<AudioDatabase>& type);

  /// The last entry that had this id when the asset was loaded, or none.
  std::shared_ptr<const AudioData> GetAudio(const std::string& id);

  void OnFieldsChanged() override { BuildLookup(); }

  std::vector<AudioData> audioData;

 private:
  void BuildLookup();

  std::optional<std::unordered_map<std::string, std::shared_ptr<const AudioData>>> _lookup;
};

}  // namespace sandfin
