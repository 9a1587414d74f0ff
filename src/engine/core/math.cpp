/*
 * Implements colour parsing, easing, wrapping, angles, rotations and noise without shared state.
 * LookRotation falls back on FromToRotation, which ends in AngleAxis; the three normalise their
 * directions, so one too short to count gives no rotation instead of NaN.
 */
#include "engine/core/math.h"

#include <limits>

#include "engine/core/text.h"

namespace sandfin {
namespace {

int WholeToInt(float whole) {
  // This is 2^31, which a float holds exactly. The largest int would round up to it, hence the
  // strict upper test. NaN fails both tests, so it never reaches the cast, which would be
  // undefined.
  constexpr float kLimit = 2147483648.0F;
  return whole >= -kLimit && whole < kLimit ? static_cast<int>(whole)
                                            : std::numeric_limits<int>::min();
}

Vec3 AnyPerpendicular(Vec3 unit) {
  // Crossing with a nearly parallel axis would give almost zero, so a vector close to the z axis
  // is crossed with up instead.
  return glm::normalize(glm::cross(unit, std::abs(unit.z) < 0.9F ? kForward : kUp));
}

/// The slope at a lattice point, seen from an offset.
float LatticeSlope(Vec2Int point, Vec2 offset) {
  auto hash = static_cast<std::uint32_t>(point.x) * 0x9E3779B1U +
              static_cast<std::uint32_t>(point.y) * 0x85EBCA77U + 0x165667B1U;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
  hash = (hash ^ hash >> 12) * 0x297A2D39U;
  // The top 16 bits choose one of 65536 directions; the slope is the dot product of that direction
  // and the offset.
  const float angle = static_cast<float>(hash >> 16) * (2 * kPi / 65536);
  return std::cos(angle) * offset.x + std::sin(angle) * offset.y;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const std::size_t digits = text.size() == 3 ? 1 : 2;
  Vec4 channels(1);
  for (int i = 0; !text.empty(); ++i, text.remove_prefix(digits)) {
    unsigned level = 0;
    const char* end = text.data() + digits;
    // Parsing stops at the first character that is no hex digit, so stopping early means bad text.
    // "#F80" reads 15, 8 and 0, which become 1, 0.533 and 0, with alpha left at 1.
    if (std::from_chars(text.data(), end, level, 16).ptr != end) return std::nullopt;
    channels[i] = static_cast<float>(level) / (digits == 1 ? 15.0F : 255.0F);
  }
  return Color{channels.r, channels.g, channels.b, channels.a};
}

std::string Color::ToString() const { return "RGBA" + VectorText(ToVec4()); }

std::string Rect::ToString() const { return VectorText(Vec4(x, y, width, height)); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center(matrix * Vec4(Center(), 1));
  const Vec3 half = Size() * 0.5F;
  Vec3 reach(0);
  // Adds up how far each half axis can reach, which spares visiting eight corners. Half sizes (1,
  // 2, 3) turned 90 degrees about y reach (3, 2, 1). The matrix must be affine, as w is dropped.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0F, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // The zero test matters for a negative step, which would otherwise divide by zero when both
  // points coincide.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to the length itself: -1e-9 with length 360 wraps to
  // 360, which must become 0. The NaN from a zero length becomes 0 too.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
  // With length 2, the value 3 lies 1 from the middle of the 4 long cycle and gives 1.
  return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the difference 340 becomes -20; from 350 to 10, -340 wraps to 20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

bool Approximately(float a, float b) {
  // The tolerance scales with the larger value, so nothing but zero is close to zero.
  return std::abs(a - b) <= 1e-6F * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(float value) { return WholeToInt(std::nearbyint(value)); }

int FloorToInt(float value) { return WholeToInt(std::floor(value)); }

int CeilToInt(float value) { return WholeToInt(std::ceil(value)); }

float Angle(Vec3 a, Vec3 b) {
  // Stays accurate near 0 and 180 degrees, where an arc cosine would not, and needs no unit
  // vectors. Adding 0.0 turns a dot product of -0 into +0; otherwise a zero vector could give 180.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0F) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  normal = Normalized(normal);
  return v - normal * glm::dot(v, normal);
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The level length of the turned forward axis, column 2. Near zero, yaw cannot be read from that
  // axis, so it is taken from column 0 and roll is set to 0.
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 radians(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
  // Looking straight up or down, yaw and roll turn about the same axis.
  if (level < 1e-4F) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
  const Vec3 degrees = radians * kRadToDeg;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return kNoRotation;
  const Vec3 right = Normalized(glm::cross(up, forward));
  // Up is zero or parallel to forward and cannot settle the roll, so the shortest turn is used.
  if (right == Vec3(0)) return FromToRotation(kForward, forward);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  // Opposite directions have a cross product near zero and so no axis; any perpendicular one
  // serves for the half turn.
  if (glm::dot(from, to) < -0.999999F) return AngleAxis(180, AnyPerpendicular(from));
  return AngleAxis(Angle(from, to), glm::cross(from, to));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Angle(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
  // rounding above 1 from making NaN.
  return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0F)) * kRadToDeg;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

float GradientNoise(float x, float y) {
  const Vec2Int cell(FloorToInt(x), FloorToInt(y));
  const Vec2 inside = Vec2(x, y) - Vec2(cell);
  const auto corner = [&](int dx, int dy) {
    return LatticeSlope(cell + Vec2Int(dx, dy), inside - Vec2(dx, dy));
  };
  const float low = SmoothStep(corner(0, 0), corner(1, 0), inside.x);
  const float high = SmoothStep(corner(0, 1), corner(1, 1), inside.x);
  // The slopes blend to within about 0.71 of zero, which the division brings to 0.5. At a lattice
  // point the result is exactly 0.5.
  return 0.5F + SmoothStep(low, high, inside.y) / std::numbers::sqrt2_v<float>;
}

std::string VectorText(const float* parts, int count) {
  std::string text = "(";
  for (int i = 0; i < count; ++i) text += (i > 0 ? ", " : "") + ToText(parts[i]);
  return text + ")";
}

}  // namespace sandfin
