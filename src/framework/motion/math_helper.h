#pragma once

#include <array>

#include "engine/core/math.h"
#include "framework/motion/sim_eq_solver.h"

namespace sandfin::MathHelper {

/// A power of ten and its reciprocal.
struct ExponentInfo {
  float _exp = 1;
  float _rec = 1;
};

/// From 10^0 to 10^9.
inline constexpr std::array<ExponentInfo, 10> _exponents = [] {
  std::array<ExponentInfo, 10> table;
  for (double power = 1; ExponentInfo & entry : table) {
    entry = {static_cast<float>(power), static_cast<float>(1 / power)};
    power *= 10;
  }
  return table;
}();

/// The work areas for two pairs of equations in two unknowns.
inline std::array<SimEqSolver, 2>& WorkAreas() {
  static std::array areas{SimEqSolver(2), SimEqSolver(2)};
  return areas;
}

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
