#include "framework/motion/scale_popper.h"

namespace sandfin {

void ScalePopper::Describe(Type<ScalePopper>& type) {
  type.Field("_popScale", &ScalePopper::_popScale)
      .Field("_popTime", &ScalePopper::_popTime)
      .Field("_unpopTime", &ScalePopper::_unpopTime)
      .Field("_popEasing", &ScalePopper::_popEasing)
      .Field("_unpopEasing", &ScalePopper::_unpopEasing);
}

void ScalePopper::Pop(Ref<SceneObject> object, float popScale, float popTime, float unpopTime,
                      Easing::EaseType popEasing, Easing::EaseType unpopEasing,
                      std::function<void()> onEndPop) {
  const Ref<ScalePopper> popper = object->AddComponent<ScalePopper>();
  popper->_popScale = popScale;
  popper->_popTime = popTime;
  popper->_unpopTime = unpopTime;
  popper->_popEasing = popEasing;
  popper->_unpopEasing = unpopEasing;
  popper->TriggerPop([popper] { Destroy(popper); });
  popper->_onNextPopEnd.Subscribe(std::move(onEndPop));
}

void ScalePopper::TriggerPop(std::function<void()> onEnd) {
  _isPopping = true;
  _popClock = 0;
  _onNextPopEnd.Subscribe(std::move(onEnd));
}

void ScalePopper::OnFrame() {
  const bool wasPopping = _isPopping;
  const float factor = _isPopping ? Clamp(AdvancePop(), 1, std::max(_popScale, 1.0F)) : 1;
  GetTransform().SetLocalScale(_baseScale * factor);
  // After the scale is back, so that a pop that a callback adds takes the right base.
  if (wasPopping && !_isPopping) std::exchange(_onNextPopEnd, {}).Raise();
}

float ScalePopper::AdvancePop() {
  _popClock += Time::Delta();
  if (_popClock < _popTime) return Easing::Ease(_popEasing, _popClock, _popTime, 1, _popScale);

  const float unpopClock = _popClock - _popTime;
  const float factor = unpopClock < _unpopTime
                           ? Easing::Ease(_unpopEasing, unpopClock, _unpopTime, _popScale, 1)
                           : 1;
  _isPopping = factor > 1;
  return factor;
}

}  // namespace sandfin
