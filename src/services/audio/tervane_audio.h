#pragma once

#include <deque>
#include <map>

#include "engine/audio/audio_source.h"
#include "framework/startup/initialization_object.h"

namespace sandfin {

class AudioDatabase;
class AudioListener;
struct AudioData;

/// Plays sounds and music by the ids of the `AudioDatabase`, and keeps the player's volumes. An
/// unknown id is silent. The static operations throw until the service has initialised.
class TervaneAudio final : public InitializationObject {
 public:
  enum class eMixerChannel { MASTER, MUSIC, SFX, GUI, NUM_CHANNELS };

  static void Describe(Type<TervaneAudio>& type);

  /// Starts the sound after the delay in game time, never before the next frame. Gives the source
  /// that plays it, or none.
  static Task<Ref<AudioSource>> PlaySFX(std::string id, float delay = 0, bool loop = false,
                                        float loopBlendDuration = 0,
                                        std::optional<Vec3> position = {},
                                        Ref<Transform> follow = nullptr);
  static void StopLoopingSFX(const std::string& id) { Instance->InternalStopLoopingSFX(id); }
  static void StopAllLoopingSFX() { Instance->InternalStopAllLoopingSFX(); }

  /// Does nothing when that tune is already playing.
  static void PlayMusic(const std::string& id, float fadeDuration = 1);
  static void FadeOutMusic(float duration = 1) { Instance->FadeOutMusicRoutine(duration); }

  /// A volume runs from 0 at -80 dB to 1 at 0 dB, evenly in decibels.
  static void SetVolume(eMixerChannel channel, float volume);
  static float GetVolume(eMixerChannel channel) { return Instance->InternalGetVolume(channel); }
  static void MuteChannel(eMixerChannel channel) { Instance->InternalMuteChannel(channel); }
  static void UnMuteChannel(eMixerChannel channel) { Instance->InternalUnMuteChannel(channel); }

  static void MakeAudioListenerFollowTransform(Ref<Transform> target);

  Task<> Initialize() override;

  static inline Ref<TervaneAudio> Instance;

 private:
  using Sound = std::shared_ptr<const AudioData>;

  /// Where a sound effect is heard from.
  struct Place {
    std::optional<Vec3> position;
    Ref<Transform> follow;
  };

  /// The sources that loop for one id, and what ends their routines.
  struct Loops {
    std::vector<Ref<AudioSource>> sources;
    CancellationSource stop;
  };

  void OnFrame() override;

  /// None unless the id has an entry with clips.
  Sound FindSound(const std::string& id) const;

  Ref<AudioSource> CreatePooledAudioSource(bool is3D, std::shared_ptr<AudioMixerGroup> group);
  Ref<AudioSource> GetSFX2DSource() { return TakeFromPool(false); }
  Ref<AudioSource> GetSFX3DSource() { return TakeFromPool(true); }
  Ref<AudioSource> TakeFromPool(bool is3D);
  Ref<AudioSource> TakeSourceFor(const AudioData& data, bool loop);
  void ReturnToPool(Ref<AudioSource> source);
  void ApplyAudioDataToSource(AudioSource& source, const AudioData& data, bool loop) const;

  Task<Ref<AudioSource>> InternalPlaySFX(std::string id, float delay, bool loop,
                                         float loopBlendDuration, Place place);
  Task<> PlayAndReturn(Ref<AudioSource> source, std::shared_ptr<AudioClip> clip, Place place);

  void TrackLoop(const std::string& id, Ref<AudioSource> source);
  void AnchorLoop(AudioSource& source, const Place& place);
  void EndLoop(const std::string& id, Ref<AudioSource> source);
  Task<> LoopRandomClips(Ref<AudioSource> source, Sound sound);
  Task<> LoopBlendedClips(Ref<AudioSource> current, Ref<AudioSource> other, Sound sound,
                          float blendDuration);
  void InternalStopLoopingSFX(const std::string& id);
  void InternalStopAllLoopingSFX();

  Ref<AudioSource> SetupMusicSource(Ref<AudioSource> source) const;
  void InternalPlayMusic(const std::string& id, float fadeDuration);
  Task<> CrossfadeMusic(Ref<AudioSource> from, Ref<AudioSource> to, float volume, float duration);
  Task<> FadeOutMusicRoutine(float duration);

  void LoadVolumes();
  void SaveVolumes();
  void SetMixerVolume(eMixerChannel channel, float volume);
  void InternalSetVolume(eMixerChannel channel, float volume);
  float InternalGetVolume(eMixerChannel channel) const;
  void InternalMuteChannel(eMixerChannel channel);
  void InternalUnMuteChannel(eMixerChannel channel);

  std::shared_ptr<AudioDatabase> audioDatabase;
  std::shared_ptr<AudioMixer> mainMixer;
  std::shared_ptr<AudioMixerGroup> defaultMusicGroup;
  std::shared_ptr<AudioMixerGroup> defaultSFXGroup;
  int initialSfx2DPoolSize = 10;
  int initialSfx3DPoolSize = 10;
  bool saveVolumes = false;

  std::deque<Ref<AudioSource>> sfx2DPool;
  std::deque<Ref<AudioSource>> sfx3DPool;
  Ref<AudioSource> musicSourceA;
  Ref<AudioSource> musicSourceB;
  Ref<AudioSource> activeMusicSource;
  Ref<AudioListener> audioListener;
  Ref<Transform> audioListenerFollowTrans;
  CancellationSource musicFadeCts;
  std::map<std::string, Loops> activeLoopingSources;
  std::map<eMixerChannel, float> mutedChannelVolume;  ///< What each goes back to.
};

using eMixerChannel = TervaneAudio::eMixerChannel;

}  // namespace sandfin
