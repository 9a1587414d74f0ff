/*
 * Plays clips on scene objects by keeping two things side by side: a countdown of the seconds
 * left, which runs even without an audio device, and a voice that makes the sound when a device is
 * open. Playing sets up both and lists the source; the per-frame update then moves the countdown
 * on, and passes volume, pitch, looping and position to the voice. Sources leave the list during
 * that update, once both are done.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/voice.h"

namespace sandfin {
namespace {

std::vector<Ref<AudioSource>> startedSources;

/// The object's enabled sample filters, in the order they were added, for one playing of the clip.
std::vector<std::unique_ptr<SampleProcessor>> FiltersFor(const AudioClip& clip,
                                                         const SceneObject& object) {
  std::vector<std::unique_ptr<SampleProcessor>> filters;
  for (const Ref<SampleFilter>& filter : object.GetComponents<SampleFilter>()) {
    if (filter->IsEnabled()) filters.push_back(filter->Start(clip.Channels(), clip.Frequency()));
  }
  return filters;
}

/// Where the point is as the listener sees it.
Vec3 FromListener(Vec3 point) {
  // Without a listener the point stays in world space, as if the ears were at the origin,
  // unturned.
  const Ref<AudioListener> listener = AudioListener::Current();
  if (!listener) return point;
  const Transform& ears = listener->GetTransform();
  return glm::inverse(ears.Rotation()) * (point - ears.Position());
}

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("outputGroup", &AudioSource::outputGroup)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Handler("Play", &AudioSource::Play)
      .Handler("Stop", &AudioSource::Stop);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::UpdateAll() {
  // A source whose countdown is over stays listed while it has a voice, so that the voice is still
  // updated until it reports its end.
  std::erase_if(startedSources, [](const Ref<AudioSource>& source) {
    return !source || (!source->IsPlaying() && !source->_voice);
  });
  for (const Ref<AudioSource>& source : startedSources) {
    source->Advance();
    if (source->_voice) source->UpdateVoice();
  }
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  Stop();
  if (!clip || clip->Frames() == 0 || !IsEnabled() || !Owner().IsActive()) return;
  _secondsLeft = _length = clip->Length();
  // Playing again before the next update finds the source still listed; a second entry would
  // advance it twice a frame.
  if (std::ranges::count(startedSources, Ref(this)) == 0) startedSources.emplace_back(this);
  if (!AudioDevice::IsOpen()) return;

  _voice = std::make_unique<Voice>(clip, FiltersFor(*clip, Owner()));
  const Ref<AudioReverbFilter> reverb = GetComponent<AudioReverbFilter>();
  if (reverb && reverb->IsEnabled()) _voice->AddReverb(reverb->settings);
}

void AudioSource::Stop() {
  _secondsLeft = 0;
  _voice.reset();
}

void AudioSource::Advance() {
  if (!IsPlaying()) return;
  _secondsLeft -= Time::Delta(Clock::Real) * std::max(pitch, 0.0F);
  // The overshoot carries into the next round: with a length of 2, -0.5 becomes 1.5, and so does
  // -2.5, because fmod keeps the sign.
  if (loop && _secondsLeft <= 0) _secondsLeft = _length + std::fmod(_secondsLeft, _length);
}

void AudioSource::UpdateVoice() {
  if (_voice->HasEnded()) return _voice.reset();
  const float blend = Clamp01(spatialBlend);
  const Vec3 offset = blend > 0 ? FromListener(GetTransform().Position()) : Vec3(0);
  const float distance = glm::length(offset);
  // With a minimum distance of 1, a source 4 away has a nearness of 0.25; at a blend of 0.5 its
  // volume is scaled by 0.625.
  const float nearness = distance > minDistance ? minDistance / distance : 1;
  const float groupGain = outputGroup ? outputGroup->Gain() : 1;
  _voice->Update({.gain = Clamp01(volume) * groupGain * Lerp(1, nearness, blend),
                  .pitch = pitch,
                  .loops = loop,
                  .pan = Normalized(offset).x * blend});
}

}  // namespace sandfin
