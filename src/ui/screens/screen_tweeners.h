#pragma once

#include "engine/animation/animator_graph.h"
#include "ui/screens/screen_tweener.h"

namespace sandfin {

class Animation;

enum class EAnimState { NULL_, SHOW, EXIT };

/// Shows and exits a screen by clips of the `Animation` beside it. The clips must not loop.
class ScreenAnimations : public Component, public IScreenTweener {
 public:
  static void Describe(Type<ScreenAnimations>& type);

  bool _pIsAutoTweenIn() const override {
    return _showScreenAnimClip || !_showScreenAnimID.empty();
  }
  bool _pIsAutoTweenOut() const override {
    return _exitScreenAnimClip || !_exitScreenAnimID.empty();
  }
  bool _pIsAutoTweenInBlocking() const override { return _isShowScreenAnimBlocking; }
  bool _pIsAutoTweenOutBlocking() const override { return _isExitScreenAnimBlocking; }
  bool _pIsTweeningIn() const override { return IsPlaying(EAnimState::SHOW); }
  bool _pIsTweeningOut() const override { return IsPlaying(EAnimState::EXIT); }
  void BeginAutoTweenIn() override {
    Play(EAnimState::SHOW, _showScreenAnimClip, _showScreenAnimID);
  }
  void BeginAutoTweenOut() override {
    Play(EAnimState::EXIT, _exitScreenAnimClip, _exitScreenAnimID);
  }
  void ForceEndTween() override;

 private:
  void OnCreate() override;
  void Play(EAnimState state, const std::shared_ptr<AnimationClip>& clip, const std::string& name);
  bool IsPlaying(EAnimState state) const;

  std::string _showScreenAnimID;
  std::string _exitScreenAnimID;
  std::shared_ptr<AnimationClip> _showScreenAnimClip;  ///< Takes the place of the name.
  std::shared_ptr<AnimationClip> _exitScreenAnimClip;
  bool _isShowScreenAnimBlocking = true;
  bool _isExitScreenAnimBlocking = true;

  Ref<Animation> _animation;
  EAnimState _animState = EAnimState::NULL_;
};

/// Shows and exits a screen by the parameter "SHOW" of the `Animator` beside it. A tween lasts as
/// long as the animator's transition, unless an event or a state behaviour ends it sooner.
class ScreenAnimator : public Component, public IScreenTweener {
 public:
  static void Describe(Type<ScreenAnimator>& type);

  bool _pIsAutoTweenIn() const override { return _isAutoTweenIn; }
  bool _pIsAutoTweenOut() const override { return _isAutoTweenOut; }
  bool _pIsAutoTweenInBlocking() const override { return _isAutoTweenInBlocking; }
  bool _pIsAutoTweenOutBlocking() const override { return _isAutoTweenOutBlocking; }
  bool _pIsTweeningIn() const override { return IsFading(EAnimState::SHOW); }
  bool _pIsTweeningOut() const override { return IsFading(EAnimState::EXIT); }
  void BeginAutoTweenIn() override { Begin(EAnimState::SHOW); }
  void BeginAutoTweenOut() override { Begin(EAnimState::EXIT); }
  void ForceEndTween() override { _animState = EAnimState::NULL_; }

  void ANIM_EVENT_EndTweenIn();
  void ANIM_EVENT_EndTweenOut();

 private:
  void OnCreate() override;
  void Begin(EAnimState state);
  bool IsFading(EAnimState state) const;

  bool _isAutoTweenIn = false;
  bool _isAutoTweenOut = false;
  bool _isAutoTweenInBlocking = false;
  bool _isAutoTweenOutBlocking = false;

  Ref<Animator> _animator;
  EAnimState _animState = EAnimState::NULL_;
};

/// Ends a `ScreenAnimator`'s tween when its animator leaves the state that this is attached to.
class ScreenAnimatorStateBehaviour : public StateBehaviour {
 public:
  enum class EAnimationType { NULL_, TWEEN_IN, TWEEN_OUT };

  static void Describe(Type<ScreenAnimatorStateBehaviour>& type);

  void OnStateExit(Animator& animator) override;

 private:
  EAnimationType _animationType = EAnimationType::NULL_;
};

}  // namespace sandfin
