#pragma once

#include <map>

#include "engine/scene/content.h"

namespace sandfin {

/// A volume that sources play through, on their way to the parent group's.
class AudioMixerGroup final : public Asset {
 public:
  /// At or below this, a group is silent.
  static constexpr float kSilentDecibels = -80;

  static void Describe(Type<AudioMixerGroup>& type);

  /// The factor that this group and all those above it apply.
  float Gain() const;

  std::shared_ptr<AudioMixerGroup> parent;
  float decibels = 0;
};

/// Exposes the volumes of groups, in decibels, by name.
class AudioMixer final : public Asset {
 public:
  static void Describe(Type<AudioMixer>& type);

  std::optional<float> GetFloat(const std::string& parameter) const;

  /// Does nothing when there is no such parameter.
  void SetFloat(const std::string& parameter, float decibels);

 private:
  AudioMixerGroup* Find(const std::string& parameter) const;

  std::map<std::string, std::shared_ptr<AudioMixerGroup>> _parameters;
};

}  // namespace sandfin
