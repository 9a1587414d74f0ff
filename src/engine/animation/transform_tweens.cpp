/*
 * Builds the tweens that move, turn and scale transforms. Most go through Drive, which reads a
 * property's start value and then sets what a `valueAt` function makes of it and the progress.
 * DriveTo, Hops, Punch and the shake differ mainly in that function. Punches and shakes end where
 * they began, and LookAt and Value make their own setters.
 */
#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"

namespace sandfin::Tweens {
namespace {

/// One value of a transform.
template <class T>
struct Property {
  T (Transform::*get)() const;
  void (Transform::*set)(T);
};

constexpr Property<Vec3> kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vec3> kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Quat> kLocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

/// Sets the property to what `valueAt` makes of its start value and the progress.
template <class T>
Tween Drive(Ref<Transform> target, Property<T> property, float seconds, auto valueAt) {
  return Custom(target, seconds, [=]() -> Setter {
    // Read when the setter is made and not when the tween is, so a tween goes on from wherever the
    // transform is by then.
    const T start = std::invoke(property.get, *target);
    return [=](float t) { std::invoke(property.set, *target, valueAt(start, t)); };
  });
}

/// Exact at both ends, and free to overshoot.
Vec3 Between(Vec3 from, Vec3 to, float t) { return t == 1 ? to : LerpUnclamped(from, to, t); }
// slerp takes the shorter way: a turn by 270 degrees runs as 90 the other way.
Quat Between(Quat from, Quat to, float t) { return t == 1 ? to : glm::slerp(from, to, t); }

template <class T>
Tween DriveTo(Ref<Transform> target, Property<T> property, T end, float seconds) {
  return Drive(target, property, seconds, [=](T start, float t) { return Between(start, end, t); });
}

auto Hops(Vec3 end, float height, int jumps) {
  return [=](Vec3 start, float t) {
    // With 2 jumps, t = 0.25 is the middle of the first hop, and 4 * 0.5 * 0.5 gives the full
    // height. The clamp keeps an overshooting ease from starting another hop.
    const float hop = Repeat(Clamp01(t) * jumps, 1);
    return Between(start, end, t) + kUp * (4 * height * hop * (1 - hop));
  };
}

// At least 2, because PunchWave takes one off and divides by the rest. 0.5 seconds at a vibrato of
// 10 give 5.
int SwingCount(float seconds, int vibrato) { return std::max(2, RoundToInt(seconds * vibrato)); }

/// A wave from 0 to 0 that first reaches 1, and then slows and dies away.
auto PunchWave(float seconds, int vibrato, float elasticity) {
  const float humps = SwingCount(seconds, vibrato) - 1;
  return [=](float t) {
    // The power makes the swings quick at first and slower later.
    const float phase = std::pow(Clamp01(t), 0.7F);
    // The fade is 1 at the first peak and 0 at the end. With 4 humps the peak is at phase 0.125,
    // and at 0.5625 half the strength is left.
    const float wave = std::sin(phase * humps * kPi) * InverseLerp(1, 0.5F / humps, phase);
    // Elasticity scales only the swings to the far side; at 0 the wave never goes below its start.
    return wave < 0 ? wave * Clamp01(elasticity) : wave;
  };
}

Tween Punch(Ref<Transform> target, Property<Vec3> property, Vec3 punch, float seconds, auto wave) {
  const auto valueAt = [=](Vec3 start, float t) { return start + punch * wave(t); };
  // Linear replaces the default ease, since the wave has its own timing.
  return Drive(target, property, seconds, valueAt).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Ref<Transform> target, Vec3 position, float seconds) {
  return DriveTo(target, kPosition, position, seconds);
}

Tween LocalMove(Ref<Transform> target, Vec3 position, float seconds) {
  return DriveTo(target, kLocalPosition, position, seconds);
}

Tween MoveAtSpeed(Ref<Transform> target, Vec3 position, float unitsPerSecond) {
  // Measured at the call and not at the start of the tween: 10 units at 4 per second take 2.5
  // seconds. Without a target or a speed above 0 the time is 0.
  const float distance = target ? glm::distance(target->Position(), position) : 0;
  return Move(target, position, unitsPerSecond > 0 ? distance / unitsPerSecond : 0);
}

Tween LocalRotate(Ref<Transform> target, Vec3 degrees, float seconds) {
  return DriveTo(target, kLocalRotation, FromEuler(degrees), seconds);
}

Tween LookAt(Ref<Transform> target, Vec3 point, float seconds) {
  return Custom(target, seconds, [=]() -> Setter {
    const Vec3 direction = Normalized(point - target->Position());
    const Quat start = target->Rotation();
    // A target that is already at the point has no direction to face, so it keeps its rotation.
    const Quat end = direction == Vec3(0) ? start : LookRotation(direction);
    return [=](float t) { target->SetRotation(Between(start, end, t)); };
  });
}

Tween Scale(Ref<Transform> target, Vec3 scale, float seconds) {
  return DriveTo(target, kScale, scale, seconds);
}

Tween Jump(Ref<Transform> target, Vec3 position, float height, int jumps, float seconds) {
  return Drive(target, kPosition, seconds, Hops(position, height, jumps));
}

Tween LocalJump(Ref<Transform> target, Vec3 position, float height, int jumps, float seconds) {
  return Drive(target, kLocalPosition, seconds, Hops(position, height, jumps));
}

Tween PunchPosition(Ref<Transform> target, Vec3 punch, float seconds, int vibrato,
                    float elasticity) {
  return Punch(target, kLocalPosition, punch, seconds, PunchWave(seconds, vibrato, elasticity));
}

Tween PunchScale(Ref<Transform> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(target, kScale, punch, seconds, PunchWave(seconds, vibrato, elasticity));
}

Tween PunchRotation(Ref<Transform> target, Vec3 degrees, float seconds, int vibrato,
                    float elasticity) {
  const auto wave = PunchWave(seconds, vibrato, elasticity);
  // Scales the angles before making the rotation, and multiplies on the right to turn about the
  // object's own axes.
  const auto valueAt = [=](Quat start, float t) { return start * FromEuler(degrees * wave(t)); };
  return Drive(target, kLocalRotation, seconds, valueAt).SetEase(Ease::Linear);
}

Tween ShakePosition(Ref<Transform> target, float seconds, float strength, int vibrato,
                    float randomness, bool fadeOut) {
  // All calls share one sequence, so shakes in a row differ.
  static RandomSequence random(1);
  const int count = SwingCount(seconds, vibrato);
  // Key times are shares of the duration, from 0 to 1, to match the linear progress that samples
  // them.
  std::vector<Keyframe<Vec4>> jolts = {{0, Vec4(0)}};
  float angle = random.Range(0.0F, 2 * kPi);
  for (int i = 1; i < count; ++i) {
    const float time = static_cast<float>(i) / count;
    // Half a turn, give or take the randomness, throws each jolt to roughly the opposite side.
    angle += kPi + random.Range(-randomness, randomness) * kDegToRad;
    // With 5 swings and strength 1, the jolts at 0.2, 0.4, 0.6 and 0.8 reach 0.8, 0.6, 0.4 and
    // 0.2.
    const float reach = fadeOut ? strength * (1 - time) : strength;
    jolts.push_back({time, Vec4(std::cos(angle), std::sin(angle), 0, 0) * reach});
  }
  // Brings the target back to its start, even without a fade.
  jolts.push_back({1, Vec4(0)});
  const auto valueAt = [=](Vec3 start, float t) { return start + Vec3(SampleKeys(jolts, t)); };
  return Drive(target, kLocalPosition, seconds, valueAt).SetEase(Ease::Linear);
}

Tween Value(Ref<Object> target, float from, float to, float seconds,
            std::function<void(float)> set) {
  // The target is neither read nor written here; both ends are given, and `set` receives each
  // value.
  return Custom(target, seconds,
                [=]() -> Setter { return [=](float t) { set(std::lerp(from, to, t)); }; });
}

}  // namespace sandfin::Tweens
