/*
 * Samples keyframes and reads them from content. SampleKeys finds the keys around a time and
 * follows either the ease of the later one or a smooth cubic, whose slopes come from SlopeAt and
 * BlendSlopes. It relies on keys in order of time, which ReadKeys checks. ReadCurve adds the short
 * forms for an ease and a constant.
 */
#include "engine/animation/curve.h"

#include "engine/core/json.h"

namespace sandfin {
namespace {

/// Flat at a peak, and never steep enough to overshoot on either side.
float BlendSlopes(float before, float after) {
  // The harmonic mean stays near the flatter side: slopes 1 and 3 give 6 / 4 = 1.5. The test also
  // keeps the sum from being zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Vec4 BlendSlopes(Vec4 before, Vec4 after) {
  for (int part = 0; part < 4; ++part) before[part] = BlendSlopes(before[part], after[part]);
  return before;
}

template <class Value>
Value SlopeAt(const std::vector<Keyframe<Value>>& keys, std::size_t index) {
  // The ends are flat, to meet the values held outside the keys.
  if (index == 0 || index + 1 == keys.size()) return Value(0);
  const auto slopeTo = [&](std::size_t to) {
    const float span = keys[to].time - keys[to - 1].time;
    // Neighbours may share a time, which would divide by zero.
    return span > 0 ? (keys[to].value - keys[to - 1].value) / span : Value(0);
  };
  return BlendSlopes(slopeTo(index), slopeTo(index + 1));
}

template <class T>
T ReadAs(const Json& json, Reader& reader) {
  T value{};
  ValueTypeOf<T>().Read(&value, json, reader);
  return value;
}

void ReadCurve(Curve& curve, const Json& json, Reader& reader) {
  if (json.is_string()) {
    // The ease belongs to the second key, as it shapes the way towards that key.
    curve.keys = {{0, 0}, {1, 1, ReadAs<Ease>(json, reader)}};
  } else if (json.is_number()) {
    curve.keys = {{0, ReadAs<float>(json, reader)}};
  } else {
    curve.keys =
        ReadKeys<float>(json, reader, [&](const Json& v) { return ReadAs<float>(v, reader); });
  }
}

}  // namespace

template <class Value>
Value SampleKeys(const std::vector<Keyframe<Value>>& keys, float time) {
  if (keys.empty()) return Value(0);
  // Finds the first key after the time. Of keys that share a time the last one counts, which makes
  // a jump, and `span` below is always above zero.
  const std::size_t next =
      std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time) - keys.begin();
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;

  const Keyframe<Value>& from = keys[next - 1];
  const Keyframe<Value>& to = keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (to.ease) return LerpUnclamped(from.value, to.value, Eased(*to.ease, t));

  // Cubic Hermite interpolation: this term bends the smooth step so that it leaves and arrives
  // with the slopes of the two keys. It is zero at t = 0 and t = 1, so the keys are still met.
  const Value bend = SlopeAt(keys, next - 1) * (1 - t) - SlopeAt(keys, next) * t;
  return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) + bend * (t * (1 - t) * span);
}

template <class Value>
std::vector<Keyframe<Value>> ReadKeys(const Json& json, Reader& reader,
                                      const std::function<Value(const Json&)>& readValue) {
  if (!json.is_array()) reader.FailExpecting("a list of keys", json);
  std::vector<Keyframe<Value>> keys;
  for (const Json& entry : json) {
    const auto place = reader.Enter(ToText(keys.size()));
    if (!entry.is_array() || entry.size() < 2 || entry.size() > 3) {
      reader.FailExpecting("[time, value] or [time, value, ease]", entry);
    }
    Keyframe<Value> key{ReadAs<float>(entry[0], reader), readValue(entry[1])};
    if (entry.size() == 3) key.ease = ReadAs<Ease>(entry[2], reader);
    if (!keys.empty() && key.time < keys.back().time) reader.Fail("is before the key above it");
    keys.push_back(key);
  }
  return keys;
}

// The templates are defined here and not in the header, so a value type that other files use needs
// its own line here.
template float SampleKeys(const std::vector<Keyframe<float>>&, float);
template Vec4 SampleKeys(const std::vector<Keyframe<Vec4>>&, float);
template std::vector<Keyframe<Vec4>> ReadKeys(const Json&, Reader&,
                                              const std::function<Vec4(const Json&)>&);

void Curve::Describe(Type<Curve>& type) { type.Field("keys", &Curve::keys).ReadWith(ReadCurve); }

float Curve::Evaluate(float time) const { return SampleKeys(keys, time); }

}  // namespace sandfin
