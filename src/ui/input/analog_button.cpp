/*
 * Turns an on or off press into a value that moves over time. The button keeps the pressed state,
 * plain or toggled, and feeds it each frame to its core, which moves a position between 0 and 1
 * and reads the matching curve there.
 */
#include "ui/input/analog_button.h"

namespace sandfin {

void AnalogButtonParams::Describe(Type<AnalogButtonParams>& type) {
  type.Field("_downTime", &AnalogButtonParams::_downTime)
      .Field("_downCurve", &AnalogButtonParams::_downCurve)
      .Field("_upTime", &AnalogButtonParams::_upTime)
      .Field("_upCurve", &AnalogButtonParams::_upCurve);
}

float AnalogButtonCore::_pValue() const {
  return (_buttonDown ? _params._pDownCurve() : _params._pUpCurve()).Evaluate(_currTime);
}

void AnalogButtonCore::Update(bool buttonDown, float dt) {
  _buttonDown = buttonDown;
  const float duration = buttonDown ? _params._pDownTime() : _params._pUpTime();
  // With a time of 0.2 seconds, a frame of 0.05 moves a quarter of the way; a time of 0 covers the
  // whole range in one step.
  _currTime = MoveTowards(_currTime, buttonDown ? 1 : 0, duration > 0 ? dt / duration : 1);
}

void AnalogButtonCore::SetFullyUp() {
  _buttonDown = false;
  _currTime = 0;
}

void AnalogButton::Describe(Type<AnalogButton>& type) {
  type.Field("_params", &AnalogButton::_params)
      .Field("_oppositeButton", &AnalogButton::_oppositeButton)
      .Field("_isToggle", &AnalogButton::_isToggle)
      .Handler("OnPressed", &AnalogButton::OnPressed)
      .Handler("OnReleased", &AnalogButton::OnReleased);
}

void AnalogButton::OnPressed() {
  _buttonDown = !_isToggle || !_buttonDown;
  _core.Update(_buttonDown, 0);
}

void AnalogButton::OnReleased() {
  if (_isToggle) return;
  _buttonDown = false;
  _core.Update(_buttonDown, 0);
}

void AnalogButton::OnFrame() {
  // Spares a button that is itself pressed, so with both held neither is dropped.
  if (_oppositeButton && _oppositeButton->_buttonDown && !_buttonDown) _core.SetFullyUp();
  _core.Update(_buttonDown, Time::Delta());
}

}  // namespace sandfin
