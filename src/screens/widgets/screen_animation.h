#pragma once

#include "engine/scene/scene_object.h"
#include "ui/screens/screen_tweener.h"

namespace sandfin {

class Animation;

/// Shows a screen by the default clip of the `Animation` beside it, and exits it by the same clip
/// backwards from 1 s.
class ScreenAnimation : public Component, public IScreenTweener {
 public:
  static void Describe(Type<ScreenAnimation>& type);

  bool _pIsAutoTweenIn() const override { return _isAutoTweenIn; }
  bool _pIsAutoTweenOut() const override { return _isAutoTweenOut; }
  bool _pIsAutoTweenInBlocking() const override { return _isAutoTweenInBlocking; }
  bool _pIsAutoTweenOutBlocking() const override { return _isAutoTweenOutBlocking; }
  bool _pIsTweeningIn() const override;
  bool _pIsTweeningOut() const override { return _pIsTweeningIn(); }
  void BeginAutoTweenIn() override { Play(1, 0); }
  void BeginAutoTweenOut() override { Play(-1, 1); }
  void ForceEndTween() override;

 private:
  void OnCreate() override;
  void Play(float speed, float fromTime);

  bool _isAutoTweenIn = true;
  bool _isAutoTweenOut = true;
  bool _isAutoTweenInBlocking = true;
  bool _isAutoTweenOutBlocking = true;
  Ref<Animation> _animation;
};

/// Plays a clip, by default the default one, at this speed from this time. Does nothing without it.
void PlayClipFrom(Ref<Animation> animation, std::string_view clip, float speed, float fromTime);

}  // namespace sandfin
