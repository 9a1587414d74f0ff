/*
 * Plays music on two sources that take turns, so that a new track can rise while the old one
 * falls. `InternalPlayMusic` makes the idle source the active one at once and leaves the volumes
 * to `CrossfadeMusic` when there is something to fade from. Each accepted request cancels the fade
 * before it through `musicFadeCts`.
 */
#include "services/audio/audio_database.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {
namespace {

void Unload(AudioSource& source) {
  source.Stop();
  source.clip = nullptr;
}

}  // namespace

Ref<AudioSource> TervaneAudio::SetupMusicSource(Ref<AudioSource> source) const {
  source->loop = true;
  source->outputGroup = defaultMusicGroup;
  return source;
}

void TervaneAudio::PlayMusic(const std::string& id, float fadeDuration) {
  Instance->InternalPlayMusic(id, fadeDuration);
}

void TervaneAudio::InternalPlayMusic(const std::string& id, float fadeDuration) {
  const Sound sound = FindSound(id);
  if (!sound) return;
  const Ref<AudioSource> from = activeMusicSource;
  const std::shared_ptr<AudioClip> clip = sound->GetClip(*from, false);
  // The active source is already the rising one during a fade, so asking again for its clip lets
  // that fade run on.
  if (!clip || (from->IsPlaying() && from->clip == clip)) return;

  // Cancels the old fade and puts a new token source in place, which must happen before
  // `CrossfadeMusic` takes its token.
  std::exchange(musicFadeCts, {}).Cancel();
  const Ref<AudioSource> to = from == musicSourceA ? musicSourceB : musicSourceA;
  activeMusicSource = to;
  const bool fades = from->IsPlaying() && fadeDuration > 0;
  to->clip = clip;
  to->volume = fades ? 0 : sound->volume;
  to->Play();
  if (fades) {
    CrossfadeMusic(from, to, sound->volume, fadeDuration);
  } else {
    Unload(*from);
  }
}

Task<> TervaneAudio::CrossfadeMusic(Ref<AudioSource> from, Ref<AudioSource> to, float volume,
                                    float duration) {
  const CancellationToken token = musicFadeCts.Token();
  // May be below the track's own volume, when this source was itself still rising as the new
  // request came.
  const float fromVolume = from->volume;
  for (float time = 0; time < duration;) {
    co_await NextFrame();
    // Tested before the volumes are written, and left without unloading: after a switch from A to
    // B is interrupted, A is already playing the third track.
    if (token.IsCancelled()) {
      Log::Warning("[TervaneAudio]  Previous music fade cancelled.");
      co_return;
    }
    time += Time::Delta();
    from->volume = Lerp(fromVolume, 0, time / duration);
    to->volume = Lerp(0, volume, time / duration);
  }
  Unload(*from);
}

Task<> TervaneAudio::FadeOutMusicRoutine(float duration) {
  const Ref<AudioSource> source = activeMusicSource;
  const float volume = source->volume;
  for (float time = 0; time < duration;) {
    co_await NextFrame();
    time += Time::Delta();
    source->volume = Lerp(volume, 0, time / duration);
  }
  source->Stop();
  // Restored after the stop, so the source is silent by then and does not keep a volume of 0.
  source->volume = volume;
}

}  // namespace sandfin
