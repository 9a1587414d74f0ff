#include "framework/motion/easing.h"

namespace sandfin::Easing {
namespace {

// Each family is given by its way in, over the share of the duration that has passed. Unlike the
// tweens' eases these go on beyond both ends.

float Quadratic(float t) { return t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return Approximately(1 + t, 1) ? 0 : std::exp2(10 * (t - 1)); }
float Circle(float t) { return 1 - std::sqrt(1 - t * t); }

template <float Period>
float Elastic(float t) {
  return Expo(t) * std::cos((t - 1) * 2 * kPi / Period);
}

template <float Overshoot>
float Back(float t) {
  return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Bounce(float t) {
  const float s = 1 - t;
  const auto hop = [s](float middle, float height) {
    return height - 7.5625F * Quadratic(s - middle / 2.75F);
  };
  if (s < 1 / 2.75F) return hop(0, 1);
  if (s < 2 / 2.75F) return hop(1.5F, 0.25F);
  if (s < 2.5F / 2.75F) return hop(2.25F, 0.0625F);
  return hop(2.625F, 0.015625F);
}

struct Family {
  float (*in)(float);
  float (*half)(float) = in;  ///< What the two halves of the in-out member are made of.
};

/// In the order of `EaseType`, where each has three members: in, out and in-out.
constexpr Family kFamilies[] = {
    {Quadratic},
    {Sine},
    {Expo},
    {Circle},
    {Elastic<0.3F>, Elastic<0.45F>},
    {Back<1.70158F>, Back<2.5949094F>},
    {Bounce},
};

}  // namespace

float Progress(EaseType type, float time, float duration) {
  if (duration == 0) return 1;
  const float t = time / duration;
  if (type < EaseType::EaseIn || type > EaseType::EaseInOutBounce) return t;

  const int index = static_cast<int>(type) - static_cast<int>(EaseType::EaseIn);
  const Family& family = kFamilies[index / 3];
  if (index % 3 == 0) return family.in(t);
  if (index % 3 == 1) return 1 - family.in(1 - t);
  return t < 0.5F ? family.half(2 * t) / 2 : 1 - family.half(2 - 2 * t) / 2;
}

float Ease(EaseType type, float time, float duration, float start, float end) {
  return LerpUnclamped(start, end, Progress(type, time, duration));
}

Vec3 Ease(EaseType type, float time, float duration, Vec3 start, Vec3 end) {
  return LerpUnclamped(start, end, Progress(type, time, duration));
}

Quat Ease(EaseType type, float time, float duration, Quat start, Quat end) {
  return Slerp(start, end, Clamp01(Progress(type, time, duration)));
}

}  // namespace sandfin::Easing
