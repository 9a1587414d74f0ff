/*
 * Turns a finger on the screen into a steering vector within the unit disc. A press moves the base
 * under the finger, drags measure the offset from it, and a release returns everything to rest.
 * The attack button is a child of the base while steering, and is left where it was on release if
 * prey is in range. `_isAtHome` links these steps: it tells a drag whether the base still has to
 * be placed.
 */
#include "screens/hud/screen_layer_joystick.h"

#include "engine/canvas/event_system.h"
#include "game/level/hud.h"
#include "screens/hud/hud_helpers.h"

namespace sandfin {

void ScreenLayerJoystick::Describe(Type<ScreenLayerJoystick>& type) {
  type.Base<ScreenBase>()
      .Required("_joystickRect", &ScreenLayerJoystick::_joystickRect)
      .Field("_base", &ScreenLayerJoystick::_base)
      .Field("_tip", &ScreenLayerJoystick::_tip)
      .Field("_attackBtn", &ScreenLayerJoystick::_attackBtn)
      .Field("_ftueHandBtn", &ScreenLayerJoystick::_ftueHandBtn)
      .Handler("OnBtnAttackPointerDown", &ScreenLayerJoystick::OnBtnAttackPointerDown)
      .Handler("OnBtnAttackPointerUp", &ScreenLayerJoystick::OnBtnAttackPointerUp);
}

void ScreenLayerJoystick::OnCreate() {
  ScreenBase::OnCreate();
  // The resting places are read once, before any press moves the base or the button. `Reset` and
  // `AttachAttackButton` return to them.
  if (_base) _containerOriginalPos = _base->AnchoredPosition();
  if (_attackBtn) _attackBtnOriginPos = _attackBtn->GetTransform().LocalPosition();
}

void ScreenLayerJoystick::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  HideAttackButton();
}

void ScreenLayerJoystick::OnShowScreen() {
  ScreenBase::OnShowScreen();
  HideAttackButton();
}

void ScreenLayerJoystick::OnExitScreen() {
  ScreenBase::OnExitScreen();
  HideAttackButton();
  // A finger may still be down as the screen leaves, and without this the last steering vector
  // would remain.
  Reset();
}

void ScreenLayerJoystick::OnFrame() {
  ScreenBase::OnFrame();
  if (!Hud::Game()) return;
  Extensions::SetActiveIfChanged(_attackBtn,
                                 GameManager::_pHasPreyInRange && !Hud::IsTutorialTipShowing());
}

void ScreenLayerJoystick::EnableJoystick(bool isEnabled) {
  // The flag changes at once, while the release follows a frame later.
  _pIsJoystickEnabled = isEnabled;
  ReleaseNextFrame();
}

Routine ScreenLayerJoystick::ReleaseNextFrame() {
  co_await NextFrame();
  // Sent as a pointer event with the last press as its data, so the stick lets go by the same path
  // as a lifted finger, including leaving the attack button behind.
  EventSystem::Send<IPointerUpHandler>(
      _joystickRect->Owner(), [this](IPointerUpHandler& each) { each.OnPointerUp(_eventData); });
}

void ScreenLayerJoystick::ShowFtueHand(bool isShow) {
  Extensions::SetActiveIfChanged(_ftueHandBtn, isShow);
}

void ScreenLayerJoystick::OnBtnAttackPointerDown() { GameManager::OnAttackBtnPressed(); }

void ScreenLayerJoystick::OnPointerDown(const PointerEvent& event) {
  if (!_base) return;
  _eventData = event;
  // The base moves first, because `OnDrag` measures the finger from it and would otherwise place
  // it a second time.
  PlaceBase(event.position, event.pressCamera);
  OnDrag(event);
}

void ScreenLayerJoystick::OnBeginDrag(const PointerEvent&) { AttachAttackButton(); }

void ScreenLayerJoystick::OnDrag(const PointerEvent& event) {
  if (!_base || !_tip) return;
  // A finger that stays down after the game has released the stick steers from where it landed.
  if (_isAtHome) PlaceBase(event.pressPosition, event.pressCamera);

  const std::optional<Vec2> local = _base->PixelToLocal(event.position, event.pressCamera);
  // When the finger cannot be mapped onto the base, the previous vector stays in force.
  if (!local) return;
  const Vec2 reach = _base->SizeDelta() / 2.0F;
  // Offsets are measured in units of half the base's size and cut to length 1. On a base 200 wide,
  // a finger 50 to the right gives 0.5 and a tip at 50; one 300 to the right gives 1 and a tip at
  // 100.
  _inputVector = ClampLength(*local / reach, 1);
  _tip->SetAnchoredPosition(_inputVector * reach);
}

void ScreenLayerJoystick::OnPointerUp(const PointerEvent&) {
  // The button stays behind, so that the one finger that steered can go and press it.
  if (_attackBtn && GameManager::_pHasPreyInRange) {
    // Has to come before `Reset`: as a child of the base, the button would be carried back to the
    // resting place. Keeping its world placement stops it from jumping as the parent changes.
    _attackBtn->GetTransform().SetParent(_joystickRect, Keep::World);
  }
  Reset();
}

void ScreenLayerJoystick::Reset() {
  if (!_base || !_tip) return;
  _inputVector = Vec2(0);
  _tip->SetAnchoredPosition(Vec2(0));
  _base->SetAnchoredPosition(_containerOriginalPos);
  // If a finger is still down, its next drag sees this and places the base again.
  _isAtHome = true;
}

void ScreenLayerJoystick::PlaceBase(Vec2 pixel, Ref<Camera> camera) {
  // A pixel that does not map onto the rectangle leaves the base where it was, though it still
  // counts as placed.
  if (const std::optional<Vec2> local = _joystickRect->PixelToLocal(pixel, camera)) {
    _base->SetAnchoredPosition(*local);
  }
  _isAtHome = false;
  AttachAttackButton();
}

void ScreenLayerJoystick::AttachAttackButton() {
  if (!_attackBtn || !_base) return;
  _attackBtn->GetTransform().SetParent(_base, Keep::Local);
  // Undoes the offset left from when the button was parked on `_joystickRect`.
  _attackBtn->GetTransform().SetLocalPosition(_attackBtnOriginPos);
}

void ScreenLayerJoystick::HideAttackButton() {
  Extensions::SetActiveIfChanged(_attackBtn, false);
  ShowFtueHand(false);
}

}  // namespace sandfin
