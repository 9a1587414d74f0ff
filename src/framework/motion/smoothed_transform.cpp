#include "framework/motion/smoothed_transform.h"

#include "framework/motion/math_helper.h"

namespace sandfin {
namespace {

constexpr float kFixedStep = 0.02F;

}  // namespace

void SmoothedTransform::SmoothingSpec::Describe(Type<SmoothingSpec>& type) {
  type.Field("_type", &SmoothingSpec::_type).Field("_param", &SmoothingSpec::_param);
}

float SmoothedTransform::SmoothingSpec::Smooth(float value, float target, float dt) const {
  switch (_type) {
    case ESmoothingType::NO_SMOOTH: return target;
    case ESmoothingType::EXP: return LerpUnclamped(value, target, _param);
    case ESmoothingType::LAMBDA: return MathHelper::LambdaApproach(value, target, _param, dt);
    default: return value;
  }
}

void SmoothedTransform::Describe(Type<SmoothedTransform>& type) {
  type.Field("_targetTransform", &SmoothedTransform::_targetTransform)
      .Field("_updateType", &SmoothedTransform::_updateType)
      .Field("_smoothingSpecPosX", &SmoothedTransform::_smoothingSpecPosX)
      .Field("_smoothingSpecPosY", &SmoothedTransform::_smoothingSpecPosY)
      .Field("_smoothingSpecPosZ", &SmoothedTransform::_smoothingSpecPosZ)
      .Field("_smoothingSpecRotX", &SmoothedTransform::_smoothingSpecRotX)
      .Field("_smoothingSpecRotY", &SmoothedTransform::_smoothingSpecRotY)
      .Field("_smoothingSpecRotZ", &SmoothedTransform::_smoothingSpecRotZ);
}

void SmoothedTransform::OnFrame() {
  if (_updateType == EUpdateType::UPDATE) Step(Time::Delta());
  if (_updateType != EUpdateType::FIXED_UPDATE) return;
  _timeSinceFixedStep += Time::Delta();
  while (_timeSinceFixedStep >= kFixedStep) {
    _timeSinceFixedStep -= kFixedStep;
    Step(kFixedStep);
  }
}

void SmoothedTransform::OnLateFrame() {
  if (_updateType == EUpdateType::LATE_UPDATE) Step(Time::Delta());
}

void SmoothedTransform::Step(float dt) {
  if (!_targetTransform) return;
  const SmoothingSpec positionSpecs[] = {_smoothingSpecPosX, _smoothingSpecPosY,
                                         _smoothingSpecPosZ};
  const SmoothingSpec angleSpecs[] = {_smoothingSpecRotX, _smoothingSpecRotY, _smoothingSpecRotZ};
  const Vec3 targetPosition = _targetTransform->Position();
  const Vec3 targetAngles = _targetTransform->EulerAngles();
  Vec3 position = GetTransform().Position();
  Vec3 angles = GetTransform().EulerAngles();
  for (int axis = 0; axis < 3; ++axis) {
    position[axis] = positionSpecs[axis].Smooth(position[axis], targetPosition[axis], dt);
    const float gap = DeltaAngle(targetAngles[axis], angles[axis]);
    angles[axis] = targetAngles[axis] + angleSpecs[axis].Smooth(gap, 0, dt);
  }
  GetTransform().SetPosition(position);
  GetTransform().SetEulerAngles(angles);
}

}  // namespace sandfin
