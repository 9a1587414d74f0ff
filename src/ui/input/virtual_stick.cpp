/*
 * Reads a finger or the mouse and turns its distance from a centre into a stick value. Each update
 * refreshes the layout, reads the input, then drags the cap or lets it drift back, and last passes
 * centre and cap to the visuals. The cap offset is kept in pixels; the dead zone and the range are
 * applied only when the value is asked for.
 */
#include "ui/input/virtual_stick.h"

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "framework/motion/math_helper.h"

namespace sandfin {
namespace {

using enum EFloatingStickReleaseBehaviour;

constexpr float kSnapToCentrePixels = 0.1F;
constexpr float kNoDirectionPixels = 0.001F;

}  // namespace

void VirtualStick::Settings::Describe(Type<Settings>& type) {
  type.Field("_isFloating", &Settings::_isFloating)
      .Field("_floatingReleaseBehaviour", &Settings::_floatingReleaseBehaviour)
      .Field("_useMouseAPI", &Settings::_useMouseAPI)
      .Field("_gravityLambda", &Settings::_gravityLambda)
      .Field("_deadZoneSizeNorm", &Settings::_deadZoneSizeNorm)
      .Field("_isDeadZoneSmooth", &Settings::_isDeadZoneSmooth);
}

void VirtualStick::Describe(Type<VirtualStick>& type) {
  type.Field("_settings", &VirtualStick::_settings)
      .Field("_screenElementsScript", &VirtualStick::_screenElementsScript)
      .Handler("InitializeStick", &VirtualStick::InitializeStick)
      .Handler("ResetStick", &VirtualStick::ResetStick);
}

void VirtualStick::OnCreate() {
  _screenElements = _screenElementsScript.As<IScreenElements>();
  // An unset script is accepted silently and leaves the stick without visuals; only one of the
  // wrong type is reported.
  if (!_screenElementsScript || _screenElements) return;
  Log::Error(
      "[VirtualStick] OnCreate: Specified visual elements script does not implement "
      "IScreenElements interface: {}",
      _screenElementsScript);
}

Vec2 VirtualStick::_pStickPosition() const {
  const float length = glm::length(_capOffset);
  // Also keeps a cap at rest from being divided by its own zero length.
  if (length < kNoDirectionPixels) return Vec2(0);
  float strength = length / _rangeRadius;
  const float deadZone = _settings._deadZoneSizeNorm;
  if (strength <= deadZone) return Vec2(0);
  // With a dead zone of 0.1, a strength of 0.55 becomes 0.5, so the value grows from 0 at the
  // zone's edge. Without smoothing it jumps there from 0 to just over 0.1.
  if (_settings._isDeadZoneSmooth) strength = MathHelper::Lerp(deadZone, 0, 1, 1, strength);
  return _capOffset / length * strength;
}

Vec3 VirtualStick::GetWorldSpaceStickPosition(Ref<Camera> camera) const {
  if (!camera) return {_pStickPosition(), 0};
  const Vec3 right = camera->GetTransform().Right();
  // The camera's heading is taken from its right vector: (1, 0, 0) turns nothing, (0, 0, -1) gives
  // a quarter turn.
  const Vec2 turned = MathHelper::RotateVector2(_pStickPosition(), -std::atan2(-right.z, right.x));
  return {turned.x, 0, turned.y};
}

void VirtualStick::InitializeStick() {
  if (_screenElements) {
    _touchArea = _screenElements->_pVirtualStickTouchArea();
    _rangeRadius = _screenElements->_pVirtualStickMoveRadius();
    // Kept as the resting place for resets. The radius, too, is read only here, so a changed one
    // needs another call.
    _originalPos = _screenElements->_pVirtualStickCentrePos();
  }
  ResetStick();
}

void VirtualStick::ResetStick() {
  _centrePos = _originalPos;
  _capOffset = Vec2(0);
  UpdateVisuals();
}

void VirtualStick::UpdateStick(float dt) {
  if (_screenElements) {
    _touchArea = _screenElements->_pVirtualStickTouchArea();
    _centrePos = _screenElements->_pVirtualStickCentrePos();
  }
  if (_settings._useMouseAPI) {
    ReadMouse();
  } else {
    ReadTouches();
  }
  if (_isTouching) {
    // A floating centre moves only in the frame the touch begins. Touched at (300, 200) and
    // dragged to (360, 200) with a radius of 50, the cap stands 50 pixels right of the centre.
    if (_isNewTouch && _settings._isFloating) _centrePos = _touchPos;
    _capOffset = ClampLength(_touchPos - _centrePos, _rangeRadius);
  } else {
    ReturnToCentre(dt);
  }
  UpdateVisuals();
}

void VirtualStick::ReadMouse() {
  const Vec2 lastPos = std::exchange(_touchPos, Input::PointerPosition());
  const bool wasDown = std::exchange(_isMouseDown, Input::IsPointerHeld());
  // The area counts only at the moment of pressing: a press begun outside does not take hold by
  // sliding in, and one begun inside lasts beyond the edge.
  if (_isMouseDown != wasDown) {
    _isTouching = _isMouseDown && _touchArea.Contains(_touchPos);
    _isNewTouch = _isMouseDown;
    _touchPosDelta = Vec2(0);
  } else if (_isTouching) {
    _isNewTouch = false;
    _touchPosDelta = _touchPos - lastPos;
  }
}

void VirtualStick::ReadTouches() {
  const std::span<const Touch> touches = Input::Touches();
  const auto touch = std::ranges::find_if(touches, [this](const Touch& it) {
    // A finger once taken is followed by its id wherever it goes. When it is gone the id is
    // cleared, and another can be taken from the next update on.
    if (_touchId) return it.id == *_touchId;
    return it.phase == TouchPhase::Began && _touchArea.Contains(it.position);
  });
  _isTouching = touch != touches.end();
  _isNewTouch = _isTouching && touch->phase == TouchPhase::Began;
  _touchId = _isTouching ? std::optional(touch->id) : std::nullopt;
  _touchPos = _isTouching ? touch->position : Vec2(0);
  _touchPosDelta = _isTouching ? touch->delta : Vec2(0);
}

void VirtualStick::ReturnToCentre(float dt) {
  if (IsFloatingWith(RESET)) _centrePos = _originalPos;
  // The cap keeps the share that decays in a frame, not the rest, so it is back within a few.
  const bool snaps = glm::length(_capOffset) <= kSnapToCentrePixels;
  // Decay alone would only approach the centre, so the last 0.1 pixel is dropped.
  _capOffset *= snaps ? 0 : MathHelper::LambdaDecay(_settings._gravityLambda, dt);
}

bool VirtualStick::IsFloatingWith(EFloatingStickReleaseBehaviour behaviour) const {
  return _settings._isFloating && _settings._floatingReleaseBehaviour == behaviour;
}

void VirtualStick::UpdateVisuals() {
  if (!_screenElements) return;
  // A stick that does not float stays visible even with HIDE set.
  _screenElements->SetVirtualStickState(_centrePos, _centrePos + _capOffset,
                                        _isTouching || !IsFloatingWith(HIDE));
}

}  // namespace sandfin
