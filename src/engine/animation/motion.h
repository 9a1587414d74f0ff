#pragma once

#include "engine/animation/tween.h"

namespace sandfin {

/// What a `Tween` is a handle to: one change of a value, or a time line of other motions.
struct Motion {
  struct Step {
    float start;
    std::shared_ptr<Motion> motion;
    bool isDone = false;
  };

  /// A new motion that the frame loop plays.
  static std::shared_ptr<Motion> Start();

  /// A copy of the list of the motions that are no step of another.
  static std::vector<std::shared_ptr<Motion>> Playing();

  /// The frame loop's steps.
  static void AdvanceAll();
  static void DropAll();

  /// From its start to its end, with the delay and all loops.
  double TotalSeconds() const;
  bool Drives(ObjectId object) const;
  bool HasLostTarget() const;

  /// Shows the state at this time since its start, and ends the motion if that is its end.
  void PlayTo(double time, Callbacks callbacks);
  void Kill();

  Ref<Object> target;
  std::function<Tweens::Setter()> begin;
  std::vector<Step> steps;
  std::weak_ptr<Motion> sequence;  ///< The one that this is a step of.
  std::function<void()> onComplete;
  float seconds = 0;
  float delay = 0;
  int loops = 1;
  LoopStyle loopStyle = LoopStyle::Restart;
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Scaled;
  float lastAppendedAt = 0;
  bool isStep = false;
  bool isOver = false;

 private:
  /// True when the time is the end.
  bool Show(double time, Callbacks callbacks);
  void ShowSteps(double time, Callbacks callbacks);
  void Rewind();

  /// Lets go of the callbacks, which may hold a handle to this very motion.
  void Release();

  Tweens::Setter _set;
  double _elapsed = 0;
  double _loop = 0;
};

}  // namespace sandfin
