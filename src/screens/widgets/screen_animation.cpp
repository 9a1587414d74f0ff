/*
 * Drives a screen's entry and exit with one clip, by setting its speed and start time before
 * playing it.
 */
#include "screens/widgets/screen_animation.h"

#include "engine/animation/animation.h"

namespace sandfin {

void ScreenAnimation::Describe(Type<ScreenAnimation>& type) {
  type.Field("_isAutoTweenIn", &ScreenAnimation::_isAutoTweenIn)
      .Field("_isAutoTweenOut", &ScreenAnimation::_isAutoTweenOut)
      .Field("_isAutoTweenInBlocking", &ScreenAnimation::_isAutoTweenInBlocking)
      .Field("_isAutoTweenOutBlocking", &ScreenAnimation::_isAutoTweenOutBlocking);
}

void ScreenAnimation::OnCreate() { _animation = GetComponent<Animation>(); }

// This tells only that the clip is playing, not which way, and so it answers for the exit as well.
bool ScreenAnimation::_pIsTweeningIn() const { return _animation && _animation->IsPlaying(); }

// An exit passes -1 and 1, so it runs from 1 s back to 0; whatever a longer clip has after 1 s is
// not played.
void ScreenAnimation::Play(float speed, float fromTime) {
  PlayClipFrom(_animation, {}, speed, fromTime);
}

void ScreenAnimation::ForceEndTween() {
  if (_animation) _animation->Stop();
}

void PlayClipFrom(Ref<Animation> animation, std::string_view clip, float speed, float fromTime) {
  ClipState* state = animation ? animation->State(clip) : nullptr;
  if (!state) return;
  state->speed = speed;
  state->time = fromTime;
  animation->Play(clip);
}

}  // namespace sandfin
