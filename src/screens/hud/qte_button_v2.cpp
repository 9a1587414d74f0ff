/*
 * Adds to the shared gauge what a free-standing button needs: its timings, its marker and its
 * pointer sprite. Enabling it prepares a sweep, each frame advances it, and the hooks animate the
 * marker as the states change. The end of the outro leads back to idle, which closes the loop.
 */
#include "screens/hud/qte_button_v2.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "screens/hud/animation_helper.h"
#include "screens/hud/hud_helpers.h"
#include "screens/hud/screen_overlay_qte.h"

namespace sandfin {

void QteButton_V2::Describe(Type<QteButton_V2>& type) {
  DescribeGauge(type);
  type.Field("_transButton", &QteButton_V2::_transButton)
      .Field("_transMarker", &QteButton_V2::_transMarker)
      .Field("_imgPointer", &QteButton_V2::_imgPointer)
      .Field("_spritePointer_Ok", &QteButton_V2::_spritePointer_Ok)
      .Field("_spritePointer_Great", &QteButton_V2::_spritePointer_Great);
}

void QteButton_V2::OnCreate() {
  // Kept as the target of the intro's scaling, since a later reading could catch the marker in
  // mid-tween.
  if (_transMarker) _markerScale = _transMarker->LocalScale();
}

// With the centre at 2 seconds, Great spans 1.5 to 2.5 and Perfect 1.925 to 2.075.
void QteButton_V2::OnEnable() { Prepare(DURATION, 1, 0.15F); }

bool QteButton_V2::CanLeaveIdle() const {
  const Ref<ScreenOverlayQTE> overlay = ScreenOverlayQTE::_pInstance();
  return overlay && overlay->_pReadyForInput;
}

void QteButton_V2::OnStateStarted(eState state) {
  if (state == eState::IDLE) Extensions::SetActiveIfChanged(_transMarker, false);
  if (state != eState::INTRO) return;
  AnimationHelper::Fade(_transMarker, eInOrOut::IN, 0.1F);
  AnimationHelper::TweenLocalScale(_transMarker, _markerScale, 0.3F, 4.0F * _markerScale,
                                   {.easeType = Easing::EaseType::EaseOutBack});
}

void QteButton_V2::OnResult(eQteAccuracy, bool wasPressed) {
  if (wasPressed) {
    Extensions::SetActiveIfChanged(_transMarker, false);
  } else {
    AnimationHelper::Fade(_transMarker, eInOrOut::OUT, 0.25F);
  }
}

void QteButton_V2::SetFrameColour(eQteAccuracy accuracy) {
  QteGauge::SetFrameColour(accuracy);
  if (!_imgPointer) return;
  _imgPointer->SetSprite(accuracy == eQteAccuracy::FAIL ? _spritePointer_Ok : _spritePointer_Great);
}

}  // namespace sandfin
