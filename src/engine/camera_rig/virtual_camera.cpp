/*
 * Virtual cameras trail their targets by moving their own transforms, and hand out the resulting
 * pose as a Shot with any noise added. Track feeds two Trails, one for the position and one for
 * the point looked at, which keep their velocity from frame to frame. CameraNoise runs its own
 * clock and gain in OnLateFrame, and CurrentShot reads these through Signal without moving
 * anything on.
 */
#include "engine/camera_rig/virtual_camera.h"

namespace sandfin {
namespace {

// A rate per second, like the 1 / lag in Pursue, so 25 matches a lag of 0.04 seconds.
constexpr float kGainRate = 25;

std::vector<Ref<VirtualCamera>> enabledCameras;

}  // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
  type.Field("priority", &VirtualCamera::priority)
      .Field("follow", &VirtualCamera::follow)
      .Field("lookAt", &VirtualCamera::lookAt)
      .Field("offset", &VirtualCamera::offset)
      .Field("turnsWithTarget", &VirtualCamera::turnsWithTarget)
      .Field("lookOffset", &VirtualCamera::lookOffset)
      .Field("followDamping", &VirtualCamera::followDamping)
      .Field("lookDamping", &VirtualCamera::lookDamping)
      .Field("fieldOfView", &VirtualCamera::fieldOfView);
}

const std::vector<Ref<VirtualCamera>>& VirtualCamera::Enabled() { return enabledCameras; }

void VirtualCamera::OnEnable() {
  // Forgets the old trails, so that the next Track starts on the targets instead of gliding over
  // from where the camera was when it was disabled.
  _eye = _focus = {};
  enabledCameras.emplace_back(this);
}

void VirtualCamera::OnDisable() { std::erase(enabledCameras, Ref(this)); }

void VirtualCamera::Trail::Pursue(std::optional<Vec3> newGoal, float lag, float seconds) {
  const std::optional<Vec3> lastGoal = std::exchange(goal, newGoal);
  if (!goal) {
    // Without a goal the velocity dies away, and the point moves on by the lost part times the
    // lag. From 10 units a second with a lag of 0.3 it glides about 3 units in all. A lag of 0
    // stops it at once and avoids the division.
    const Vec3 lost = velocity * (lag > 0 ? DampFactor(1 / lag, seconds) : 1);
    point += lost * lag;
    velocity -= lost;
  } else if (!std::exchange(hasBegun, true) || lag <= 0) {
    point = *goal;
  } else if (seconds > 0) {
    // The goal is taken to move evenly through the frame. Seen from it, the point then springs
    // towards a fixed place behind it, which has an exact solution.
    const Vec3 from = lastGoal.value_or(*goal);
    const Vec3 goalVelocity = (*goal - from) / seconds;
    velocity -= goalVelocity;
    // The fixed place is the goal's velocity times the lag behind it: at 10 units a second and a
    // lag of 0.3, the point settles 3 units back. The velocity is relative to the goal only for
    // this call, hence the subtraction before and the addition after.
    point = *goal + SmoothDamp(point - from, -goalVelocity * lag, velocity, lag, seconds);
    velocity += goalVelocity;
  }
}

void VirtualCamera::Track(float seconds) {
  Transform& transform = GetTransform();
  std::optional<Vec3> eye;
  if (follow) {
    const float heading = turnsWithTarget ? follow->EulerAngles().y : 0;
    eye = follow->Position() + AngleAxis(heading, kUp) * offset;
  }
  _eye.Pursue(eye, followDamping, seconds);
  _focus.Pursue(lookAt ? std::optional(lookAt->Position() + lookOffset) : std::nullopt, lookDamping,
                seconds);
  // The position comes first, because LookAt has to turn the camera from its new place.
  if (_eye.IsLeading()) transform.SetPosition(_eye.point);
  if (_focus.IsLeading()) transform.LookAt(_focus.point);
}

Shot VirtualCamera::CurrentShot() const {
  const Ref<CameraNoise> noise = GetComponent<CameraNoise>();
  const NoiseSignal shake = noise ? noise->Signal() : NoiseSignal();
  const Quat rotation = GetTransform().Rotation();
  // The shake is along the camera's own axes and goes only into the result. Written to the
  // transform, it would pile up from frame to frame.
  return {GetTransform().Position() + rotation * shake.position, rotation * shake.rotation,
          fieldOfView};
}

void CameraNoise::Describe(Type<CameraNoise>& type) {
  type.Field("profile", &CameraNoise::profile)
      .Field("amplitudeGain", &CameraNoise::amplitudeGain)
      .Field("frequencyGain", &CameraNoise::frequencyGain);
}

NoiseSignal CameraNoise::Signal() const {
  return profile && _gain != 0 && IsEnabled() ? profile->Sample(_time, _gain) : NoiseSignal();
}

void CameraNoise::OnLateFrame() {
  const float seconds = Time::Delta(Clock::Unscaled);
  _gain = Lerp(_gain, amplitudeGain, DampFactor(kGainRate, seconds));
  // Easing alone would only creep towards the target. Landing on it lets a fade to 0 really reach
  // 0, where Signal returns stillness and the clock below stops.
  if (std::abs(_gain - amplitudeGain) < 1e-3F) _gain = amplitudeGain;
  // Adding up scaled steps, rather than scaling the total time, keeps the noise from jumping when
  // frequencyGain changes.
  if (_gain != 0) _time += seconds * frequencyGain;
}

}  // namespace sandfin
