/*
 * Turns decibel volumes set on a tree of groups into one linear factor, and lets callers read or
 * set a group's decibels through a parameter name. A change shows the next time a gain is asked
 * for, as nothing is cached.
 */
#include "engine/audio/audio_mixer.h"

namespace sandfin {

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
  type.Field("parent", &AudioMixerGroup::parent).Field("decibels", &AudioMixerGroup::decibels);
}

float AudioMixerGroup::Gain() const {
  // Content can name groups in a ring.
  constexpr int kMaxDepth = 16;
  // Decibels add where factors multiply: a group at -6 under a parent at -14 gives -20, a factor
  // of 0.1.
  float total = 0;
  const AudioMixerGroup* group = this;
  for (int depth = 0; group && depth < kMaxDepth; ++depth, group = group->parent.get()) {
    // One silent group silences the whole chain; written as a negation, the test also catches NaN.
    if (!(group->decibels > kSilentDecibels)) return 0;
    total += group->decibels;
  }
  return std::pow(10.0F, total / 20);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
  type.Field("parameters", &AudioMixer::_parameters);
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
  const AudioMixerGroup* group = Find(parameter);
  return group ? std::optional(group->decibels) : std::nullopt;
}

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  if (AudioMixerGroup* group = Find(parameter)) group->decibels = decibels;
}

AudioMixerGroup* AudioMixer::Find(const std::string& parameter) const {
  const auto entry = _parameters.find(parameter);
  return entry == _parameters.end() ? nullptr : entry->second.get();
}

}  // namespace sandfin
