#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/cancellation.h"
#include "engine/core/time.h"

namespace sandfin {

class Wait;

namespace detail {

class Coroutine;

/// A coroutine that is parked at a wait.
struct Suspension {
  std::coroutine_handle<> frame;  ///< Null once it has been resumed.
  Wait* wait;

  void Resume();
};

}  // namespace detail

/// Where in the frame a wait is tested.
enum class WaitPoint { AfterFrameHooks, EndOfFrame };

/// Something that a task can `co_await`: a condition that the frame loop tests once a frame. It is
/// never tested after the task's object has died, so it may capture `this` and the task's locals.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver, WaitPoint point = WaitPoint::AfterFrameHooks)
      : _isOver(std::move(isOver)), _point(point) {}

  /// Also ends, normally, after this long.
  Wait OrAfter(float seconds, Clock clock = Clock::Scaled) &&;

  /// Throws `Cancelled` once the token is cancelled.
  Wait CancelledBy(CancellationToken token) &&;

  bool await_ready() const { return _token.IsCancelled() || _isOver(); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    Park(frame, frame.promise());
  }

  void await_resume() const;

  /// Resumes the tasks whose waits are over, in the order they began to wait.
  static void ResumeDue(WaitPoint point);

  /// Unwinds every waiting task, at shutdown.
  static void CancelAll();

 protected:
  std::shared_ptr<detail::Suspension> Park(std::coroutine_handle<> frame,
                                           const detail::Coroutine& coroutine);

 private:
  bool IsDue();

  std::function<bool()> _isOver;
  WaitPoint _point;
  CancellationToken _token;
  const detail::Coroutine* _coroutine = nullptr;
  std::exception_ptr _error;
};

Wait NextFrame();

/// Ends after this frame has been drawn.
Wait EndOfFrame();

/// Always lasts until a later frame, even for zero seconds. A negative time throws.
Wait Delay(float seconds, Clock clock = Clock::Scaled);

/// Does not yield when the condition already holds.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

}  // namespace sandfin
