#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/wait.h"
#include "engine/scene/transform.h"

namespace sandfin {

struct Motion;

enum class LoopStyle { Restart, Yoyo };
enum class Callbacks { Run, Skip };

/// A handle to a change over time, which runs by itself from the frame it is made in, whether its
/// target is active or not. It reads its start value when its delay is over, and ends silently when
/// its target is destroyed. Every call is safe on an empty or finished handle.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<Motion> motion) : _motion(std::move(motion)) {}

  /// `OutQuad` unless set; punches and shakes are `Linear`. A sequence leaves it to its steps.
  Tween SetEase(Ease ease) const;

  /// Passes once, before the first loop.
  Tween SetDelay(float seconds) const;

  /// A sequence always restarts.
  Tween SetLoops(int count, LoopStyle style = LoopStyle::Restart) const;
  Tween SetClock(Clock clock) const;

  /// Does not run when the tween is killed or its target is destroyed.
  Tween OnComplete(std::function<void()> callback) const;

  /// The callback is also dropped once its owner is destroyed.
  Tween OnComplete(const Object* owner, std::function<void()> callback) const;

  /// False from the moment it is killed or complete, so also inside its completion callback.
  bool IsRunning() const;

  /// Stops it where it is.
  void Kill() const;

  /// Jumps to the end. An endless loop has none, and runs on.
  void Complete(Callbacks callbacks = Callbacks::Run) const;

  /// Resumes once the tween has completed or was killed.
  Wait operator co_await() const;

  bool operator==(const Tween&) const = default;

 protected:
  friend class Sequence;

  std::shared_ptr<Motion> _motion;
};

/// Tweens and callbacks on one time line, built in the frame it is made in. It takes its steps
/// over: killing, completing or destroying the target of one does so to the whole sequence.
class Sequence : public Tween {
 public:
  /// Starts a new, empty sequence. Keep one for later as a `Tween`.
  Sequence();

  /// Starts the step when everything before it has ended.
  Sequence Append(Tween step) const;

  /// Starts the step together with the one appended last.
  Sequence Join(Tween step) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
};

namespace Tweens {

Tween Move(Ref<Transform> target, Vec3 position, float seconds);
Tween LocalMove(Ref<Transform> target, Vec3 position, float seconds);

/// Lasts as long as the way from where the target is now takes at this speed.
Tween MoveAtSpeed(Ref<Transform> target, Vec3 position, float unitsPerSecond);

/// These turn the shortest way.
Tween LocalRotate(Ref<Transform> target, Vec3 degrees, float seconds);
Tween LookAt(Ref<Transform> target, Vec3 point, float seconds);

Tween Scale(Ref<Transform> target, Vec3 scale, float seconds);

/// Hops `height` above the way to the position. The ease shapes the hops as well as the way.
Tween Jump(Ref<Transform> target, Vec3 position, float height, int jumps, float seconds);
Tween LocalJump(Ref<Transform> target, Vec3 position, float height, int jumps, float seconds);

/// Swings the local value out by `punch` and back, ever less, and ends exactly where it began.
/// `vibrato` is swings a second; `elasticity`, from 0 to 1, is how far it swings the other way.
Tween PunchPosition(Ref<Transform> target, Vec3 punch, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchRotation(Ref<Transform> target, Vec3 degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Ref<Transform> target, Vec3 punch, float seconds, int vibrato = 10,
                 float elasticity = 1);

/// Jolts the local position to and fro in its x-y plane, each jolt up to `randomness` degrees off
/// the way back, and ends where it began.
Tween ShakePosition(Ref<Transform> target, float seconds, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

/// Hands a changing number to `set` for as long as the target lives.
Tween Value(Ref<Object> target, float from, float to, float seconds,
            std::function<void(float)> set);

/// Given the eased progress, from 0 to 1.
using Setter = std::function<void(float)>;

/// What all tweens are made of: `begin` runs when the tween starts, reads the start value and gives
/// the setter. Neither runs after the target is destroyed.
Tween Custom(Ref<Object> target, float seconds, std::function<Setter()> begin);

/// These reach every tween whose target is this very transform or component.
void Kill(Ref<Object> target);
void Complete(Ref<Object> target, Callbacks callbacks = Callbacks::Run);

/// Leaves endless loops running.
void CompleteAll();

}  // namespace Tweens
}  // namespace sandfin
