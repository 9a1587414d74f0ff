#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

// Y is up, +z forward and +x right. Angles are degrees; a positive turn about up takes +z to +x.

namespace sandfin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Channels from 0 to 1, as the display shows them.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  std::string ToString() const;

  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() * 0.5F; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }
  std::string ToString() const;
  bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Center() const { return (min + max) * 0.5F; }
  Vec3 Size() const { return max - min; }
  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }

  /// The smallest box that holds this one after the transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;
};

/// Unlike `std::clamp`, allows max below min; max then wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  value = value < min ? min : value;
  return value > max ? max : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

template <class T>
T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
  return from + (to - from) * t;
}

template <class T>
  requires(!std::is_arithmetic_v<T>)
T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

inline float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where the value lies between the two ends, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The share of a gap that exponential smoothing at this rate closes in this time.
inline float DampFactor(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// Follows a target like a critically damped spring that arrives in about `smoothTime`.
template <class T>
T SmoothDamp(const T& from, const T& to, T& velocity, float smoothTime, float seconds) {
  const float omega = 2 / std::max(smoothTime, 1e-4F);
  const float decay = std::exp(-omega * seconds);
  const T push = (velocity + (from - to) * omega) * seconds;
  velocity = (velocity - push * omega) * decay;
  return to + (from - to + push) * decay;
}

/// Wraps into [0, length), negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);

/// Halves round to even. What no `int` can hold, NaN included, becomes the lowest `int`.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& v) {
  return glm::dot(v, v);
}

/// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
  const float length = glm::length(v);
  return length > 1e-5F ? v / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
  return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);

/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);

/// Points +z along `forward`; no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// Smooth gradient noise from about 0 to 1, with features one unit apart.
float GradientNoise(float x, float y);

std::string VectorText(const float* parts, int count);

template <glm::length_t N, class T>
std::string VectorText(const glm::vec<N, T>& v) {
  const glm::vec<N, float> parts(v);
  return VectorText(&parts.x, N);
}

template <class T>
std::string VectorText(const glm::qua<T>& q) {
  return VectorText(Vec4(q.x, q.y, q.z, q.w));
}

}  // namespace sandfin
