#pragma once

#include <array>

#include "engine/core/math.h"

namespace sandfin::MathHelper {

/// The height at `x` of the line through two points; `y1` when they share their x.
inline float Lerp(float x1, float y1, float x2, float y2, float x) {
  return x1 == x2 ? y1 : (y2 - y1) / (x2 - x1) * (x - x1) + y1;
}

/// The share of a distance covered in `dt` when what remains is halved every `lambda` seconds.
inline float LambdaDecay(float lambda, float dt) {
  return lambda <= 0 ? 1 : 1 - std::exp2(-dt / lambda);
}

inline float LambdaDecay(float value, float lambda, float dt) {
  return value * LambdaDecay(lambda, dt);
}

inline float LambdaApproach(float value, float target, float lambda, float dt) {
  return sandfin::Lerp(value, target, LambdaDecay(lambda, dt));
}

/// Anticlockwise.
inline Vec2 RotateVector2(Vec2 v, float radians) {
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

}  // namespace sandfin::MathHelper
