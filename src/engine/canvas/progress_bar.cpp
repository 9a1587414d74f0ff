/*
 * Glides a fill towards the share last set, while a trail waits and then follows the fill at half
 * its speed. UpdateBar on a running bar only records the target and starts the timers; OnFrame
 * does the moving, and Show writes both shares as anchors.
 */
#include "engine/canvas/progress_bar.h"

#include "engine/core/time.h"

namespace sandfin {
namespace {

/// A smaller change, such as a steady drain's, neither bumps the bar nor holds the trail.
constexpr float kNoticeableChange = 0.02F;

float Approach(float from, float to, float rate, float seconds) {
  // Damping alone never quite arrives, so the last thousandth is jumped.
  return std::abs(to - from) < 1e-3F ? to : Lerp(from, to, DampFactor(rate, seconds));
}

}  // namespace

void ProgressBar::Describe(Type<ProgressBar>& type) {
  type.Field("fill", &ProgressBar::_fill)
      .Field("trail", &ProgressBar::_trail)
      .Field("speed", &ProgressBar::_speed)
      .Field("trailDelay", &ProgressBar::_trailDelay)
      .Field("bumpScale", &ProgressBar::_bumpScale)
      .Field("bumpDuration", &ProgressBar::_bumpDuration);
}

void ProgressBar::SetBar(float value, float min, float max) {
  _target = _shown = _trailShown = InverseLerp(min, max, value);
  Show();
}

void ProgressBar::UpdateBar(float value, float min, float max) {
  if (!IsActiveAndEnabled()) return SetBar(value, min, max);
  const float before = std::exchange(_target, InverseLerp(min, max, value));
  if (std::abs(_target - before) < kNoticeableChange) return;
  _trailWait = _trailDelay;
  _bumpLeft = _bumpDuration;
}

void ProgressBar::OnFrame() {
  const float seconds = Time::Delta(Clock::Unscaled);
  _shown = Approach(_shown, _target, _speed, seconds);
  _trailWait = std::max(_trailWait - seconds, 0.F);
  if (_trailWait == 0) _trailShown = Approach(_trailShown, _shown, _speed / 2, seconds);
  // When the value rises, the fill pushes the trail ahead of it.
  _trailShown = std::max(_trailShown, _shown);
  Show();

  if (_bumpLeft <= 0) return;
  _bumpLeft = std::max(_bumpLeft - seconds, 0.F);
  // The sine is 0 at both ends, so the scale starts and finishes at 1; a bump of 0.08 peaks at
  // 1.08 halfway.
  GetTransform().SetLocalScale(Vec3(1 + _bumpScale * std::sin(kPi * _bumpLeft / _bumpDuration)));
}

void ProgressBar::OnDisable() {
  // A bump cut short would otherwise leave the bar enlarged.
  if (std::exchange(_bumpLeft, 0) > 0) GetTransform().SetLocalScale(Vec3(1));
  SetBar(_target, 0, 1);
}

void ProgressBar::Show() {
  if (_fill) _fill->SetAnchors(Vec2(0), {_shown, 1});
  if (_trail) _trail->SetAnchors(Vec2(0), {_trailShown, 1});
}

}  // namespace sandfin
