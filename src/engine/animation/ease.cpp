#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace sandfin {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Back(float t) { return t * t * (2.7F * t - 1.7F); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * 6.5F * kPi); }

/// Hops of a ball, each twice as long as the last, up to the top of the fourth.
float Bounce(float t) {
  constexpr float kSpan = 0.5F + 1 + 2 + 2;
  float time = t * kSpan;
  float hop = 0.5F;
  for (; time > hop && hop < 4; hop *= 2) time -= hop;
  return time * (hop - time) / 4;
}

/// The way in of each family, in the order of `Ease`; its other two members are made of that.
constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Expo, Circ, Back, Elastic, Bounce};

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Step) return 0;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace sandfin
