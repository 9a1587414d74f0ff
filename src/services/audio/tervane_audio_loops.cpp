/*
 * Plays looping sound effects on pooled sources, picking a clip anew for each round instead of
 * repeating one. `TrackLoop` files a source under its sound's id, and the loop coroutines take the
 * cancellation token kept under that same id, so one stop reaches all loops of the id. A loop that
 * runs out by itself gives its sources back through `EndLoop`, while a stop empties the entry and
 * returns them from there. A source that was not tracked is missed by such a stop.
 */
#include "services/audio/audio_database.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {
namespace {

/// False when the source is gone or the sound has no clip for it.
bool StartNextClip(Ref<AudioSource> source, const AudioData& sound) {
  if (!source) return false;
  source->clip = sound.GetClip(*source, true);
  source->Play();
  return source->clip != nullptr;
}

bool IsLooping(Ref<AudioSource> source) {
  return source && source->loop && source->IsActiveAndEnabled();
}

// Negative waits become 0 and fractions of a millisecond are dropped: 1.2345 s waits 1.234 s, and
// a 1 s clip less a 1.5 s blend does not wait at all.
Wait WholeMilliseconds(float seconds, CancellationToken stop) {
  return Delay(std::trunc(std::max(seconds, 0.0F) * 1000) / 1000).CancelledBy(std::move(stop));
}

/// Raises one source from silence to the volume, while the other, if any, falls from it.
Task<> Blend(Ref<AudioSource> rising, Ref<AudioSource> falling, float volume, float duration,
             CancellationToken stop) {
  // The volumes are set before the end is tested, so the last pass lands on the full volume
  // however far the frame overshot. With volume 0.8 and duration 2, time 0.5 gives a share of
  // 0.25: 0.2 rising and 0.6 falling.
  for (float time = 0; rising; time += Time::Delta()) {
    const float share = Clamp01(time / duration);
    rising->volume = share * volume;
    if (falling) falling->volume = (1 - share) * volume;
    if (time >= duration) break;
    co_await NextFrame().CancelledBy(stop);
  }
}

}  // namespace

void TervaneAudio::TrackLoop(const std::string& id, Ref<AudioSource> source) {
  activeLoopingSources[id].sources.push_back(source);
}

void TervaneAudio::AnchorLoop(AudioSource& source, const Place& place) {
  Transform& transform = source.GetTransform();
  transform.SetParent(place.follow ? place.follow : GetTransform(), Keep::Local);
  transform.SetLocalPosition(Vec3(0));
  // Comes after the zero offset so that a given position wins over it, even when the source
  // follows something.
  if (place.position) transform.SetPosition(*place.position);
  source.Owner().SetActive(true);
}

void TervaneAudio::EndLoop(const std::string& id, Ref<AudioSource> source) {
  std::erase(activeLoopingSources[id].sources, source);
  ReturnToPool(source);
}

Task<> TervaneAudio::LoopRandomClips(Ref<AudioSource> source, Sound sound) {
  // Taken once, before the first wait: a stop puts a new entry under the id, and its token would
  // not be the cancelled one.
  const CancellationToken stop = activeLoopingSources[sound->id].stop.Token();
  while (IsLooping(source) && StartNextClip(source, *sound)) {
    co_await WholeMilliseconds(source->clip->Length(), stop);
  }
  EndLoop(sound->id, source);
}

Task<> TervaneAudio::LoopBlendedClips(Ref<AudioSource> current, Ref<AudioSource> other, Sound sound,
                                      float blendDuration) {
  const CancellationToken stop = activeLoopingSources[sound->id].stop.Token();
  while (StartNextClip(current, *sound)) {
    const float length = current->clip->Length();
    co_await Blend(current, nullptr, sound->volume, blendDuration, stop);
    co_await WholeMilliseconds(length - blendDuration, stop);
    if (!IsLooping(current) || !StartNextClip(other, *sound)) break;
    co_await Blend(other, current, sound->volume, blendDuration, stop);
    if (current) current->Stop();
    std::swap(current, other);
  }
  EndLoop(sound->id, current);
  EndLoop(sound->id, other);
}

void TervaneAudio::InternalStopLoopingSFX(const std::string& id) {
  const auto entry = activeLoopingSources.find(id);
  if (entry == activeLoopingSources.end()) return;
  // The entry is emptied but stays in the map, which lets `InternalStopAllLoopingSFX` call this
  // while it iterates over that map.
  Loops loops = std::exchange(entry->second, {});
  loops.stop.Cancel();
  for (const Ref<AudioSource>& source : loops.sources) ReturnToPool(source);
}

void TervaneAudio::InternalStopAllLoopingSFX() {
  for (const auto& [id, loops] : activeLoopingSources) InternalStopLoopingSFX(id);
  activeLoopingSources.clear();
}

}  // namespace sandfin
