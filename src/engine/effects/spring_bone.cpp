/*
 * Keeps a turn in the world, `_lag`, for each bone in the roster and moves it as a damped spring.
 * `Swing` lays it over the bone's pose, which it notes in `_posed`, and `Restore` puts that pose
 * back, so that swings don't add up from frame to frame.
 */
#include "engine/effects/spring_bone.h"

#include "engine/scene/roster.h"

namespace sandfin {
namespace {

constexpr float kLongestStep = 1.0F / 240;

/// The spring's angular frequency, at a stiffness of 0 and of 1.
constexpr float kSoftest = 8;
constexpr float kStiffest = 50;

Roster<SpringBone> bones;

/// The axis of the shortest such turn, times its radians.
Vec3 TurnOf(Quat rotation) {
  // A quaternion and its negative are the same rotation; with `w` at 0 or more the angle is at
  // most half a turn.
  if (rotation.w < 0) rotation = -rotation;
  const Vec3 axis(rotation.x, rotation.y, rotation.z);
  return Normalized(axis) * (2 * std::atan2(glm::length(axis), rotation.w));
}

}  // namespace

void SpringBone::Describe(Type<SpringBone>& type) {
  type.Field("stiffness", &SpringBone::stiffness)
      .Field("damping", &SpringBone::damping)
      .Field("maxAngle", &SpringBone::maxAngle);
}

void SpringBone::RestoreAll() {
  bones.ForEach([](SpringBone& bone) { bone.Restore(); });
}

void SpringBone::SwingAll() {
  bones.ForEach([](SpringBone& bone) { bone.Swing(Time::Delta()); });
}

void SpringBone::OnEnable() {
  // With no last goal, the first `Swing` compares the goal to itself and finds no turn, so
  // whatever the parent did while this was disabled causes no jolt.
  _lastGoal.reset();
  _lag = _spin = Vec3(0);
  bones.Join(*this);
}

void SpringBone::Restore() {
  if (const auto posed = std::exchange(_posed, std::nullopt))
    GetTransform().SetLocalRotation(*posed);
}

void SpringBone::Swing(float seconds) {
  // It lags behind its parent alone, so that its own keys play as they were drawn.
  Transform& bone = GetTransform();
  const Quat goal = bone.Parent() ? bone.Parent()->Rotation() : kNoRotation;
  const Vec3 turn = TurnOf(goal * glm::inverse(std::exchange(_lastGoal, goal).value_or(goal)));

  const float frequency = Lerp(kSoftest, kStiffest, stiffness);
  // A `damping` of 1 gives twice the frequency, which is critical damping and settles without
  // swinging; 0 gives 0.3 of that.
  const float friction = 2 * frequency * Lerp(0.3F, 1.0F, damping);
  // A frame of 0.02 seconds takes 5 steps of 0.004. At 0 seconds the loop, and its division by
  // `steps`, doesn't run.
  const int steps = CeilToInt(seconds / kLongestStep);
  for (int i = 0; i < steps; ++i) {
    const float step = seconds / steps;
    // The parent's turn is spread over the steps. At a stiffness of 0.3 the lag takes up 0.7 of
    // it, at 1 nothing.
    _lag -= turn * ((1 - Clamp01(stiffness)) / steps);
    _spin -= (_lag * (frequency * frequency) + _spin * friction) * step;
    _lag = ClampLength(_lag + _spin * step, maxAngle * kDegToRad);
  }

  const Vec3 axis = Normalized(_lag);
  if (axis == Vec3(0)) return;
  _posed = bone.LocalRotation();
  bone.SetRotation(glm::angleAxis(glm::length(_lag), axis) * bone.Rotation());
}

}  // namespace sandfin
