#pragma once

#include "engine/core/math.h"

/// Curves over a time within a duration. A time outside the duration extrapolates its curve.
namespace sandfin::Easing {

enum class EaseType {
  Linear,
  EaseIn,
  EaseOut,
  EaseInOut,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInCircle,
  EaseOutCircle,
  EaseInOutCircle,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
};

/// From 0 at time 0 to 1 at the duration; always 1 for a duration of 0.
float Progress(EaseType type, float time, float duration);

float Ease(EaseType type, float time, float duration, float start, float end);
Vec3 Ease(EaseType type, float time, float duration, Vec3 start, Vec3 end);

/// Never overshoots.
Quat Ease(EaseType type, float time, float duration, Quat start, Quat end);

}  // namespace sandfin::Easing
