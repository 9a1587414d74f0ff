/*
 * Sets up the audio service: one surviving instance, two music sources, two pools of effect
 * sources and a listener that can follow a transform. Initialize must have run before the static
 * methods are used, because they go through Instance. FindSound is the common gate between an id
 * and a playable entry.
 */
#include "services/audio/tervane_audio.h"

#include "engine/audio/audio_listener.h"
#include "framework/lifecycle/app_lifecycle_handler.h"
#include "services/audio/audio_database.h"

namespace sandfin {

void TervaneAudio::Describe(Type<TervaneAudio>& type) {
  type.Base<InitializationObject>()
      .Field("audioDatabase", &TervaneAudio::audioDatabase)
      .Field("mainMixer", &TervaneAudio::mainMixer)
      .Field("defaultMusicGroup", &TervaneAudio::defaultMusicGroup)
      .Field("defaultSFXGroup", &TervaneAudio::defaultSFXGroup)
      .Field("initialSfx2DPoolSize", &TervaneAudio::initialSfx2DPoolSize)
      .Field("initialSfx3DPoolSize", &TervaneAudio::initialSfx3DPoolSize)
      .Field("saveVolumes", &TervaneAudio::saveVolumes);
}

Task<> TervaneAudio::Initialize() {
  // A second service gives way to the first and destroys its whole object before it has created
  // any sources.
  if (Instance && Instance.Get() != this) {
    Destroy(Owner());
    co_return;
  }
  Instance = this;
  Owner().KeepAcrossScenes();

  activeMusicSource = musicSourceA = SetupMusicSource(Owner().AddComponent<AudioSource>());
  musicSourceB = SetupMusicSource(Owner().AddComponent<AudioSource>());
  for (int i = 0; i < initialSfx2DPoolSize; ++i) {
    sfx2DPool.push_back(CreatePooledAudioSource(false, defaultSFXGroup));
  }
  for (int i = 0; i < initialSfx3DPoolSize; ++i) {
    sfx3DPool.push_back(CreatePooledAudioSource(true, defaultSFXGroup));
  }
  audioListener =
      SceneObject::Create("AudioListener", GetTransform())->AddComponent<AudioListener>();

  // Without saveVolumes, stored volumes are neither loaded here nor written on quitting.
  if (!saveVolumes) co_return;
  LoadVolumes();
  AppLifecycleHandler::OnAppQuit.Subscribe(this, &TervaneAudio::SaveVolumes);
}

void TervaneAudio::MakeAudioListenerFollowTransform(Ref<Transform> target) {
  Instance->audioListenerFollowTrans = target;
}

void TervaneAudio::OnFrame() {
  // A null or destroyed target ends the following, and the listener is no longer moved from here.
  // Only the position is copied, not the rotation.
  if (!audioListenerFollowTrans) return;
  audioListener->GetTransform().SetPosition(audioListenerFollowTrans->Position());
}

TervaneAudio::Sound TervaneAudio::FindSound(const std::string& id) const {
  const Sound sound = audioDatabase ? audioDatabase->GetAudio(id) : nullptr;
  // An entry without clips counts as unknown, which keeps callers clear of the exception that
  // GetClip throws for an empty list.
  return sound && !sound->clips.empty() ? sound : nullptr;
}

}  // namespace sandfin
