/*
 * Drives the gauge as a state machine that goes from idle through intro and sweep to outro.
 * AdvanceGauge adds to _stateTime and moves on when a state has run its time; SetState zeroes that
 * time, does the shared work of the new state and then calls the subclass's hook. During the sweep
 * _stateTime is also the marker's position and the value a press is graded on, so the sweet spots
 * are kept in the same seconds. Prepare has to come first, as it sets the duration and places the
 * spots.
 */
#include "screens/hud/qte_gauge.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/core/random.h"
#include "screens/hud/animation_helper.h"
#include "screens/hud/hud_helpers.h"
#include "services/localisation/tervane_localisation.h"

namespace sandfin {
namespace {

constexpr float kIntroSeconds = 0.5F;
constexpr float kOutroSeconds = 2;
constexpr float kFadeSeconds = 0.2F;

}  // namespace

void QteGauge::Prepare(float duration, float timeRangeGreat, float timeRangePerfect) {
  // Set before SetSweetSpot, which divides by it to turn times into angles and fills.
  _duration = duration;
  SetState(eState::IDLE);
  // With a sweep of 3 seconds and a Great range of 1, the spot starts at 1 at the earliest and
  // ends at 3 at the latest, just inside the dial.
  SetSweetSpot(Random().Range(1.5F, 2.5F), timeRangeGreat, timeRangePerfect);
}

void QteGauge::AdvanceGauge() {
  if (!_pIsPaused()) _stateTime += Time::Delta(Clock::Unscaled);
  switch (_state) {
    case eState::IDLE:
      if (CanLeaveIdle()) SetState(eState::INTRO);
      break;
    case eState::INTRO:
      if (_stateTime > kIntroSeconds) SetState(eState::RUNNING);
      break;
    case eState::RUNNING:
      ShowSweep(_stateTime);
      SetFrameColour(GetCurrentAccuracy());
      if (_stateTime >= _duration) SetState(eState::OUTRO);
      break;
    case eState::OUTRO:
      // The hook has to leave this state, as QteButton_V2 does by going idle, or it is called
      // again on the next frame.
      if (_stateTime > kOutroSeconds) OnOutroEnded();
      break;
  }
  if (_onPerfect && GetCurrentAccuracy() == eQteAccuracy::PERFECT) {
    _isPaused = true;
    // The request is emptied and the pause set before the call, so the callback runs once and may
    // itself resume the gauge or ask for another pause.
    if (const std::function<void()> callback = *std::exchange(_onPerfect, {})) callback();
  }
}

void QteGauge::SetState(eState state) {
  _stateTime = 0;
  _state = state;
  switch (state) {
    case eState::IDLE: StartIdle(); break;
    case eState::INTRO: StartIntro(); break;
    case eState::RUNNING: break;
    case eState::OUTRO: StartOutro(); break;
  }
  OnStateStarted(state);
}

void QteGauge::StartIdle() {
  _hasPressed = false;
  Extensions::SetActiveIfChanged(_animatorFxSweetSpot, false);
  Extensions::SetActiveIfChanged(_transResult, false);
  Extensions::SetActiveIfChanged(_goBackground, false);
  ClearPauses();
}

void QteGauge::StartIntro() {
  ShowSweep(0);
  SetFrameColour(eQteAccuracy::FAIL);
  Extensions::SetActiveIfChanged(_transResult, false);
  // QteButton_V2 reports a pause only while RUNNING, so its intro still plays out and the sweep
  // then holds at 0.
  if (_pauseOnStart) _isPaused = true;
  AnimationHelper::Fade(_goBackground, eInOrOut::IN, kFadeSeconds);
}

void QteGauge::StartOutro() {
  if (!_hasPressed) OnResult(eQteAccuracy::FAIL, /*wasPressed=*/false);
  AnimationHelper::Fade(_goBackground, eInOrOut::OUT, kFadeSeconds);
  ClearPauses();
}

void QteGauge::ClearPauses() {
  // Requests last for one sweep at most. They are dropped on entering the outro and again on going
  // idle, so they must be made after Prepare.
  _isPaused = _pauseOnStart = false;
  _onPerfect.reset();
}

void QteGauge::OnBtnFire() {
  if (_state != eState::RUNNING) return;
  // Read before SetState, which zeroes the time that the grade depends on.
  const eQteAccuracy accuracy = GetCurrentAccuracy();
  ShowResult(accuracy);
  OnResult(accuracy, /*wasPressed=*/true);
  // Must be set before SetState, or StartOutro would report a second, failing result for the same
  // sweep.
  _hasPressed = true;
  SetState(eState::OUTRO);
}

eQteAccuracy QteGauge::GetCurrentAccuracy() const {
  // Tested first because the spots share a centre: with Great at 1.5 to 2.5 and Perfect at 1.925
  // to 2.075, a time of 2.05 is in both.
  if (_sweetSpot_Perfect.Contains(_stateTime)) return eQteAccuracy::PERFECT;
  return _sweetSpot_Great.Contains(_stateTime) ? eQteAccuracy::GREAT : eQteAccuracy::FAIL;
}

void QteGauge::ShowResult(eQteAccuracy accuracy) {
  const bool isMiss = accuracy == eQteAccuracy::FAIL;
  const char* hitKey = accuracy == eQteAccuracy::PERFECT ? "QTE_PERFECT" : "QTE_GREAT";
  for (const Ref<Text>& text : _txtResult) {
    GameExtensions::SetTextIfChanged(text, Localised(isMiss ? LowestGradeKey() : hitKey));
  }

  AnimationHelper::Fade(_transResult, eInOrOut::IN, kFadeSeconds);
  AnimationHelper::TweenLocalScale(_transResultText, Vec3(1), 0.5F, Vec3(5, 5, 0),
                                   {.easeType = Easing::EaseType::EaseOutElastic});
  // Starts together with the fade in but sets nothing during its delay, so the result is gone 1.5
  // seconds after the press.
  AnimationHelper::Fade(_transResult, eInOrOut::OUT, 0.5F, {.delay = 1});

  Extensions::SetActiveIfChanged(_animatorFxSweetSpot, true);
  if (_animatorFxSweetSpot) _animatorFxSweetSpot->SetTrigger("Play");
  if (_imgFxSweetSpot) {
    _imgFxSweetSpot->color = isMiss ? _fxSweetSpotTintColor_Ok : _fxSweetSpotTintColor_Great;
  }
}

void QteGauge::ShowSweep(float time) {
  SetElementRotationOnGauge(_transTimeRemainingMarker, time);
  SetProgressFill(_imgTimeRemainingFill, _duration - time);
}

void QteGauge::SetSweetSpot(float timeCentre, float timeRangeGreat, float timeRangePerfect) {
  const auto place = [&](float width, Ref<Transform> holder, std::span<const Ref<Image>> fills) {
    const Range spot{timeCentre - width / 2, timeCentre + width / 2};
    // The holder turns to the earlier edge of the spot and the fill covers its width, so both are
    // needed to draw the span.
    SetElementRotationOnGauge(holder, spot.min);
    for (const Ref<Image>& fill : fills) SetProgressFill(fill, width);
    return spot;
  };
  _sweetSpot_Great =
      place(timeRangeGreat, _transSweetSpotRotation_Great, _sweetSpotFillImages_Great);
  _sweetSpot_Perfect =
      place(timeRangePerfect, _transSweetSpotRotation_Perfect, _sweetSpotFillImages_Perfect);
}

void QteGauge::SetElementRotationOnGauge(Ref<Transform> element, float time) const {
  if (!element) return;
  // Halfway through the sweep this gives -307 + 254 * 0.5 = -180 degrees.
  element->SetLocalEulerAngles({0, 0, GAUGE_ANGLE_RIGHT + GAUGE_ANGLE_RANGE * ShareOfDial(time)});
}

void QteGauge::SetProgressFill(Ref<Image> image, float time) const {
  // The dial is only 254 of 360 degrees, so a full share fills about 0.71 of the image, and 1
  // second out of 3 about 0.24.
  if (image) image->SetFillAmount(ShareOfDial(time) * GAUGE_ANGLE_RANGE / 360);
}

float QteGauge::ShareOfDial(float time) const {
  return _duration > 0 ? std::clamp(time / _duration, 0.0F, 1.0F) : 0;
}

void QteGauge::SetFrameColour(eQteAccuracy accuracy) {
  if (!_imgBackground) return;
  _imgBackground->SetSprite(accuracy == eQteAccuracy::FAIL ? _spriteBackground_Ok
                                                           : _spriteBackground_Great);
}

}  // namespace sandfin
