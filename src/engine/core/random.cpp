/*
 * Derives each draw from Next, which steps a 64-bit state and mixes its bits. Shapes draw in a
 * fixed order, so changing the number or order of draws changes all that follows.
 */
#include "engine/core/random.h"

namespace sandfin {

std::uint64_t RandomSequence::Next() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EBU;
  return bits ^ bits >> 31;
}

// Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
float RandomSequence::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

float RandomSequence::Range(float min, float max) { return Lerp(min, max, Value()); }

int RandomSequence::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span from lowest to highest int overflows an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 RandomSequence::InsideUnitCircle() {
  const float angle = Range(0.0F, 2 * kPi);
  // The root spreads points evenly by area; without it they would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSequence::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomSequence::OnUnitSphere() {
  // Equal bands of height cover equal areas of a sphere, so an even height gives even points.
  const float height = Range(-1.0F, 1.0F);
  const float angle = Range(0.0F, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomSequence& Random() {
  static RandomSequence sequence(0);
  return sequence;
}

}  // namespace sandfin
