/*
 * Describes the sound catalogue's fields for the asset system, looks sounds up by id and prepares
 * a source to play one. GetAudio builds its table on first use and hands out shared copies of the
 * entries, and GetClip then sets the filters and picks the clip.
 */
#include "services/audio/audio_database.h"

#include "framework/utility/collection_extensions.h"
#include "services/audio/audio_utils.h"

namespace sandfin {

void AudioEffectSettings::Describe(Type<AudioEffectSettings>& type) {
  type.Field("type", &AudioEffectSettings::type)
      .Field("reverb", &AudioEffectSettings::reverb)
      .Field("echo", &AudioEffectSettings::echo)
      .Field("chorus", &AudioEffectSettings::chorus)
      .Field("lowPass", &AudioEffectSettings::lowPass)
      .Field("highPass", &AudioEffectSettings::highPass)
      .Field("distortion", &AudioEffectSettings::distortion);
}

void AudioData::Describe(Type<AudioData>& type) {
  type.Field("id", &AudioData::id)
      .Field("clips", &AudioData::clips)
      .Field("volume", &AudioData::volume)
      .Field("pitchMin", &AudioData::pitchMin)
      .Field("pitchMax", &AudioData::pitchMax)
      .Field("spatialBlend", &AudioData::spatialBlend)
      .Field("mixerGroup", &AudioData::mixerGroup)
      .Field("effects", &AudioData::effects);
}

std::shared_ptr<AudioClip> AudioData::GetClip(AudioSource& source, bool loop) const {
  constexpr float kTailSeconds = 5;
  // Sources are reused, so filters from the previous sound have to go off even when this one has
  // none.
  AudioUtils::RemoveEffects(source);
  std::shared_ptr<AudioClip> clip = EnumerableExtensions::Random(clips);
  if (!clip || effects.empty()) return clip;
  AudioUtils::ApplyEffects(source, effects);
  // A looping source gets the bare clip, as a silent tail would leave a gap of five seconds in
  // each round.
  return loop ? clip : AudioUtils::CreateClipWithTail(clip, kTailSeconds);
}

void AudioDatabase::Describe(Type<AudioDatabase>& type) {
  type.Field("audioData", &AudioDatabase::audioData);
}

std::shared_ptr<const AudioData> AudioDatabase::GetAudio(const std::string& id) {
  if (id.empty()) return nullptr;
  if (!_lookup) BuildLookup();
  const auto entry = _lookup->find(id);
  return entry == _lookup->end() ? nullptr : entry->second;
}

void AudioDatabase::BuildLookup() {
  // This replaces the whole table. Entries handed out earlier stay alive through their shared
  // pointers but keep the old values, and edits to audioData show up only after another build.
  _lookup.emplace();
  for (const AudioData& data : audioData) {
    if (!data.id.empty()) (*_lookup)[data.id] = std::make_shared<AudioData>(data);
  }
}

}  // namespace sandfin
