/*
 * Works out angles and signs without keeping any state, and reaches the engine's materials and
 * shaders for the fog.
 */
#include "game/fog/utils.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/render/material.h"

namespace sandfin::FoW::FogOfWarUtils {

float ClockwiseAngle(Vec2 from, Vec2 to) {
  const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
  if (lengths < 1e-15F) return 0;
  // Rounding can push the quotient just past 1, where `acos` would give NaN.
  const float angle = std::acos(Clamp(glm::dot(from, to) / lengths, -1, 1)) * kRadToDeg;
  return from.x * to.y + from.y * to.x < 0 ? -angle : angle;
}

float AngleInverseLerp(float a, float b, float value) {
  const float t = InverseLerpUnclamped(a, b, value);
  // A full turn, measured in arcs: from 0 to 90 it is 4, so a value of -90 gives t = -1, which
  // becomes 3.
  const float turn = 360 / (b - a);
  return t >= 0 && t < turn ? t : t - std::floor(t / turn) * turn;
}

float Sign(float value) {
  if (std::abs(value) < 8 * std::numeric_limits<float>::denorm_min()) return 0;
  return value > 0 ? 1 : -1;
}

void SetKeywordEnabled(Material& material, const std::string& keyword, bool on) {
  material.SetKeyword(keyword, on);
}

std::shared_ptr<Shader> FindShader(std::string_view name) {
  const std::shared_ptr<Shader> shader = Shader::Find(name);
  if (!shader) {
    Log::Error("Fog Of War: Failed to find shader: {}", name);
  } else if (!shader->IsSupported()) {
    Log::Error("Fog Of War: The following shader is not supported: {}", name);
  }
  // Null if it is missing; an unsupported one is still handed out.
  return shader;
}

void ThrowInvalidValueType() { throw std::invalid_argument("Invalid FogOfWarValueType."); }

}  // namespace sandfin::FoW::FogOfWarUtils
