/*
 * Animates a screen in and out by one of two means: clips on an `Animation`, or the bool "SHOW" of
 * an `Animator`. Beginning a tween records its direction in `_animState`, and the tween counts as
 * running only while that direction matches and the engine component is still at work. Clearing
 * the state therefore ends a tween, be it by force, by an animation event or by a state behaviour.
 */
#include "ui/screens/screen_tweeners.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"

namespace sandfin {

void ScreenAnimations::Describe(Type<ScreenAnimations>& type) {
  type.Field("_showScreenAnimID", &ScreenAnimations::_showScreenAnimID)
      .Field("_exitScreenAnimID", &ScreenAnimations::_exitScreenAnimID)
      .Field("_showScreenAnimClip", &ScreenAnimations::_showScreenAnimClip)
      .Field("_exitScreenAnimClip", &ScreenAnimations::_exitScreenAnimClip)
      .Field("_isShowScreenAnimBlocking", &ScreenAnimations::_isShowScreenAnimBlocking)
      .Field("_isExitScreenAnimBlocking", &ScreenAnimations::_isExitScreenAnimBlocking);
}

void ScreenAnimations::OnCreate() {
  _animation = GetComponent<Animation>();
  if (_animation) _animation->playAutomatically = false;
}

// A clip wins over the name and is added under its own name on first use. Without an `Animation`
// the direction is still recorded, but `IsPlaying` stays false, so the tween counts as over at
// once.
void ScreenAnimations::Play(EAnimState state, const std::shared_ptr<AnimationClip>& clip,
                            const std::string& name) {
  _animState = state;
  if (!_animation) return;
  if (clip && !_animation->State(clip->Name())) _animation->AddClip(clip);
  _animation->Play(clip ? clip->Name() : name);
}

// A disabled or inactive `Animation` counts as not playing, so a clip that cannot advance holds
// nothing up.
bool ScreenAnimations::IsPlaying(EAnimState state) const {
  return _animState == state && _animation && _animation->IsActiveAndEnabled() &&
         _animation->IsPlaying();
}

// `IsPlaying` compares the state, so the state may be cleared only after that check. An exit is
// stopped where it stands.
void ScreenAnimations::ForceEndTween() {
  // A show that is cut short must not leave its screen half faded in.
  if (IsPlaying(EAnimState::SHOW)) _animation->Finish();
  _animState = EAnimState::NULL_;
  if (_animation) _animation->Stop();
}

void ScreenAnimator::Describe(Type<ScreenAnimator>& type) {
  type.Field("_isAutoTweenIn", &ScreenAnimator::_isAutoTweenIn)
      .Field("_isAutoTweenOut", &ScreenAnimator::_isAutoTweenOut)
      .Field("_isAutoTweenInBlocking", &ScreenAnimator::_isAutoTweenInBlocking)
      .Field("_isAutoTweenOutBlocking", &ScreenAnimator::_isAutoTweenOutBlocking)
      .Handler("ANIM_EVENT_EndTweenIn", &ScreenAnimator::ANIM_EVENT_EndTweenIn)
      .Handler("ANIM_EVENT_EndTweenOut", &ScreenAnimator::ANIM_EVENT_EndTweenOut);
}

void ScreenAnimator::OnCreate() { _animator = GetComponent<Animator>(); }

void ScreenAnimator::Begin(EAnimState state) {
  _animState = state;
  if (_animator) _animator->SetBool("SHOW", state == EAnimState::SHOW);
}

bool ScreenAnimator::IsFading(EAnimState state) const {
  return _animState == state && _animator && _animator->IsInTransition();
}

// The direction check drops a late event: once an exit has begun, the end of the show leaves it
// running.
void ScreenAnimator::ANIM_EVENT_EndTweenIn() {
  if (_animState == EAnimState::SHOW) ForceEndTween();
}

void ScreenAnimator::ANIM_EVENT_EndTweenOut() {
  if (_animState == EAnimState::EXIT) ForceEndTween();
}

void ScreenAnimatorStateBehaviour::Describe(Type<ScreenAnimatorStateBehaviour>& type) {
  type.Field("_animationType", &ScreenAnimatorStateBehaviour::_animationType);
}

void ScreenAnimatorStateBehaviour::OnStateExit(Animator& animator) {
  const Ref<ScreenAnimator> tweener = animator.GetComponent<ScreenAnimator>();
  if (!tweener)
    return Log::Error("[ScreenAnimatorStateBehaviour] Expected ScreenAnimator component");
  if (_animationType == EAnimationType::TWEEN_IN) tweener->ANIM_EVENT_EndTweenIn();
  if (_animationType == EAnimationType::TWEEN_OUT) tweener->ANIM_EVENT_EndTweenOut();
}

}  // namespace sandfin
