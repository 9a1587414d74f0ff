#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/type.h"

namespace sandfin {

template <class Value>
struct Keyframe {
  static void Describe(Type<Keyframe>& type) {
    type.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("ease", &Keyframe::ease);
  }

  float time = 0;
  Value value{};

  /// Shapes the way to this key. Without one the way is smooth, and never overshoots a key.
  std::optional<Ease> ease;
};

/// The value of keys in order of time, held before the first and after the last. For `float` and
/// `Vec4`.
template <class Value>
Value SampleKeys(const std::vector<Keyframe<Value>>& keys, float time);

/// Reads `[[time, value], [time, value, "OutBack"], ...]`.
template <class Value>
std::vector<Keyframe<Value>> ReadKeys(const Json& json, Reader& reader,
                                      const std::function<Value(const Json&)>& readValue);

/// A number over time. Content writes its keys, one number for a constant, or the name of an ease
/// for that ease from 0 to 1.
struct Curve {
  static void Describe(Type<Curve>& type);

  /// These give 0 for a curve without keys.
  float Evaluate(float time) const;
  float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  std::vector<Keyframe<float>> keys;
};

}  // namespace sandfin
