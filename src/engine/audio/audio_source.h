#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace sandfin {

class Voice;

/// Plays a clip through the enabled filters of its object. It runs on real time, whatever the time
/// scale, and stops when it is disabled or its object is deactivated.
class AudioSource final : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  /// Moves the playing sources on by a frame, and passes their settings to the device.
  static void UpdateAll();

  AudioSource();
  ~AudioSource() override;

  /// Starts the clip from its beginning. Does nothing while the source is not active and enabled.
  void Play();
  void Stop();
  bool IsPlaying() const { return _secondsLeft > 0; }

  std::shared_ptr<AudioClip> clip;  ///< Read by `Play`, as the filters are.
  std::shared_ptr<AudioMixerGroup> outputGroup;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;

  /// From 0, heard alike everywhere, to 1, heard from where the object is.
  float spatialBlend = 0;

  /// Beyond this distance a 3D sound halves each time the distance doubles.
  float minDistance = 1;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Advance();
  void UpdateVoice();

  float _length = 0;
  double _secondsLeft = 0;
  std::unique_ptr<Voice> _voice;  ///< None without a device.
};

}  // namespace sandfin
