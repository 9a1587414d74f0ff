#pragma once

#include <memory>

#include "game/fog/map.h"

namespace sandfin {
class Material;
class Shader;
}  // namespace sandfin

namespace sandfin::FoW::FogOfWarUtils {

inline constexpr Vec2 kPlaneUp{0, 1};

/// In degrees; from `kPlaneUp` it is positive towards +x.
float ClockwiseAngle(Vec2 from, Vec2 to);

/// Where an angle lies in the arc from a to b, counting on round the circle: 0 up to 360 / (b - a).
float AngleInverseLerp(float a, float b, float value);

inline float InverseLerpUnclamped(float a, float b, float value) { return (value - a) / (b - a); }

inline Vec2Int RoundToInt(Vec2 v) { return {sandfin::RoundToInt(v.x), sandfin::RoundToInt(v.y)}; }
inline Vec2Int ToInt(Vec2 v) { return RoundToInt(v); }
inline Vec2 ToFloat(Vec2Int v) { return v; }

inline std::int64_t CrossProduct(Vec2Int a, Vec2Int b) {
  return std::int64_t{a.x} * b.y - std::int64_t{a.y} * b.x;
}

/// 0 for a value that is all but zero.
float Sign(float value);

/// Truncates a share of full fog to a cell's value.
inline FogValue ToFogValue(float share) {
  return share > 0 ? static_cast<FogValue>(std::min(share, 1.F) * kFogged) : 0;
}

void SetKeywordEnabled(Material& material, const std::string& keyword, bool on);

/// Logs a shader that is missing or does not compile.
std::shared_ptr<Shader> FindShader(std::string_view name);

/// Does nothing: a content pack ships every shader in it.
inline void AddAlwaysIncludedShader(std::string_view) {}

template <class T>
void Swap(T& a, T& b) {
  std::swap(a, b);
}

[[noreturn]] void ThrowInvalidValueType();

/// Whichever of the two the type names.
template <class T>
T& Choose(eFogOfWarValueType type, T& visible, T& partial) {
  if (type == eFogOfWarValueType::Visible) return visible;
  if (type != eFogOfWarValueType::Partial) ThrowInvalidValueType();
  return partial;
}

}  // namespace sandfin::FoW::FogOfWarUtils
