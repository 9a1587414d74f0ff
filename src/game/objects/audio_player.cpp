/*
 * Plays `_audioGroup` when the object is created: a looping sound is given the object's transform,
 * any other just its position at that moment, and an empty group plays nothing.
 */
#include "game/objects/audio_player.h"

#include "services/audio/tervane_audio.h"

namespace sandfin {

void AudioPlayer::Describe(Type<AudioPlayer>& type) {
  type.Field("_audioGroup", &AudioPlayer::_audioGroup).Field("_loop", &AudioPlayer::_loop);
}

void AudioPlayer::OnCreate() {
  if (_audioGroup.empty()) return;
  if (_loop) {
    TervaneAudio::PlaySFX(_audioGroup, 0, false, 0, std::nullopt, GetTransform());
  } else {
    TervaneAudio::PlaySFX(_audioGroup, 0, false, 0, GetTransform().Position());
  }
}

}  // namespace sandfin
