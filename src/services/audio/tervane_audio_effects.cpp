/*
 * Plays sound effects on pooled sources. A request waits out its delay, finds the sound, takes a
 * source and either plays one clip through PlayAndReturn or hands the source to a looping routine.
 * One-shot sources go back to the pool when their time is up, and an empty pool grows by creating
 * another source. A source's spatialBlend decides which of the two pools it belongs to.
 */
#include "engine/core/random.h"
#include "services/audio/audio_database.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

Task<Ref<AudioSource>> TervaneAudio::PlaySFX(std::string id, float delay, bool loop,
                                             float loopBlendDuration, std::optional<Vec3> position,
                                             Ref<Transform> follow) {
  return Instance->InternalPlaySFX(std::move(id), delay, loop, loopBlendDuration,
                                   {position, follow});
}

Task<Ref<AudioSource>> TervaneAudio::InternalPlaySFX(std::string id, float delay, bool loop,
                                                     float loopBlendDuration, Place place) {
  // The delay is rounded to whole milliseconds, so 0.0126 becomes 0.013. The id and place are
  // taken by value because they must survive this wait.
  co_await Delay(std::round(delay * 1000) / 1000);
  const Sound sound = FindSound(id);
  if (!sound) co_return nullptr;
  const Ref<AudioSource> source = TakeSourceFor(*sound, loop);

  if (!loop) {
    // The source has to be taken first, since GetClip sets the filters on its object. A null clip
    // in the list leads to the early return, which must give the source back.
    const std::shared_ptr<AudioClip> clip = sound->GetClip(*source, false);
    if (!clip) {
      ReturnToPool(source);
      co_return nullptr;
    }
    // The routine is not awaited, so the caller gets the source while it is still playing.
    PlayAndReturn(source, clip, place);
    co_return source;
  }

  TrackLoop(id, source);
  AnchorLoop(*source, place);
  if (loopBlendDuration > 0) {
    // Blending needs a second source to overlap with the first. Both are tracked under the same id
    // and anchored to the same place.
    const Ref<AudioSource> other = TakeSourceFor(*sound, true);
    TrackLoop(id, other);
    AnchorLoop(*other, place);
    LoopBlendedClips(source, other, sound, loopBlendDuration);
  } else {
    LoopRandomClips(source, sound);
  }
  co_return source;
}

Task<> TervaneAudio::PlayAndReturn(Ref<AudioSource> source, std::shared_ptr<AudioClip> clip,
                                   Place place) {
  // The source keeps step with what it follows instead of becoming its child, so as to outlive it.
  const bool follows = place.follow.Id() != 0;
  const Ref<Transform> anchor = place.follow ? place.follow : GetTransform();
  // The offset is in the anchor's own space. For an unrotated, unscaled anchor at x = 10 and a
  // position at x = 12 it is 2, so when the anchor moves to 20 the source is put at 22. Without a
  // position the source sits on the anchor.
  const Vec3 offset = place.position ? anchor->InverseTransformPoint(*place.position) : Vec3(0);
  source->clip = clip;
  source->Owner().SetActive(true);
  source->Play();

  for (float elapsed = 0; elapsed < clip->Length(); elapsed += Time::Delta()) {
    // The source may be destroyed during the wait for the next frame, so this test must come
    // before anything touches it. Losing the followed object ends the sound early.
    if (!source || (follows && !place.follow)) break;
    // An inactive anchor silences the sound, but the source stays out of the pool until the clip's
    // time has run out.
    if (!anchor->Owner().IsActive()) source->Stop();
    source->GetTransform().SetPosition(anchor->TransformPoint(offset));
    co_await NextFrame();
  }
  ReturnToPool(source);
}

Ref<AudioSource> TervaneAudio::CreatePooledAudioSource(bool is3D,
                                                       std::shared_ptr<AudioMixerGroup> group) {
  const Ref<SceneObject> object =
      SceneObject::Create(Format("PooledAudioSource_{}", is3D ? "3D" : "2D"), GetTransform());
  const Ref<AudioSource> source = object->AddComponent<AudioSource>();
  source->spatialBlend = is3D ? 1 : 0;
  source->outputGroup = std::move(group);
  // Pooled sources wait on inactive objects, and PlayAndReturn activates them.
  object->SetActive(false);
  return source;
}

Ref<AudioSource> TervaneAudio::TakeFromPool(bool is3D) {
  auto& pool = is3D ? sfx3DPool : sfx2DPool;
  // Sources destroyed while they waited leave null entries, which must go before the front one is
  // handed out.
  std::erase(pool, nullptr);
  if (pool.empty()) return CreatePooledAudioSource(is3D, defaultSFXGroup);
  const Ref<AudioSource> source = pool.front();
  pool.pop_front();
  return source;
}

Ref<AudioSource> TervaneAudio::TakeSourceFor(const AudioData& data, bool loop) {
  const Ref<AudioSource> source = data.spatialBlend > 0 ? GetSFX3DSource() : GetSFX2DSource();
  ApplyAudioDataToSource(*source, data, loop);
  return source;
}

// Undoes what playing may have changed and parks the source. The pool is chosen by the same test
// as in TakeSourceFor, so a sound with a blend of 0.3 is taken from the 3D pool and returns to it.
// A source destroyed in the meantime is simply dropped.
void TervaneAudio::ReturnToPool(Ref<AudioSource> source) {
  if (!source) return;
  source->loop = false;
  source->Stop();
  source->Owner().SetActive(false);
  // Whoever was handed the source may have switched it off.
  source->SetEnabled(true);
  source->GetTransform().SetParent(GetTransform(), Keep::Local);
  (source->spatialBlend > 0 ? sfx3DPool : sfx2DPool).push_back(source);
}

void TervaneAudio::ApplyAudioDataToSource(AudioSource& source, const AudioData& data,
                                          bool loop) const {
  source.volume = data.volume;
  // The pitch is drawn anew each time a source is taken, so repeats of a sound can differ.
  source.pitch = Random().Range(data.pitchMin, data.pitchMax);
  source.loop = loop;
  source.spatialBlend = data.spatialBlend;
  source.outputGroup = data.mixerGroup ? data.mixerGroup : defaultSFXGroup;
}

}  // namespace sandfin
