/*
 * Parks coroutines until a condition holds and resumes them in passes. Awaiting a condition that
 * does not hold yet puts a Suspension on the list of its wait point, and ResumeDue tests that
 * list. Cancellation or an error then surfaces in await_resume, inside the waiting task.
 */
#include "engine/core/wait.h"

#include "engine/core/task.h"

namespace sandfin {
namespace {

using Suspensions = std::vector<std::shared_ptr<detail::Suspension>>;

Suspensions& Parked(WaitPoint point) {
  static Suspensions lists[2];
  return lists[static_cast<int>(point)];
}

/// Summed frame times fall a hair short of the whole seconds that they stand for.
constexpr double kClockTolerance = 1e-6;

}  // namespace

void detail::Suspension::Resume() {
  // Cleared before resuming, so the entry already counts as done while the coroutine runs.
  if (frame) std::exchange(frame, nullptr).resume();
}

Wait Wait::OrAfter(float seconds, Clock clock) && {
  // The delay is built here, so its time runs from this call, not from the first test.
  _isOver = [isOver = std::move(_isOver), delay = Delay(seconds, clock)] {
    return isOver() || delay._isOver();
  };
  return std::move(*this);
}

Wait Wait::CancelledBy(CancellationToken token) && {
  _token = std::move(token);
  return std::move(*this);
}

void Wait::await_resume() const {
  if (_coroutine && _coroutine->MustEnd()) throw Cancelled();
  _token.ThrowIfCancelled();
  if (_error) std::rethrow_exception(_error);
}

std::shared_ptr<detail::Suspension> Wait::Park(std::coroutine_handle<> frame,
                                               const detail::Coroutine& coroutine) {
  _coroutine = &coroutine;
  return Parked(_point).emplace_back(std::make_shared<detail::Suspension>(frame, this));
}

bool Wait::IsDue() {
  try {
    // MustEnd comes first, so the condition of a task that must end is not tested.
    return _coroutine->MustEnd() || await_ready();
  } catch (...) {
    // Kept for await_resume to throw inside the task, so the pass goes on to the other waits.
    _error = std::current_exception();
    return true;
  }
}

void Wait::ResumeDue(WaitPoint point) {
  // Resumed tasks append to the list; their new waits are first tested in the next pass.
  Suspensions& parked = Parked(point);
  const std::size_t count = parked.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the Suspension itself, because a resumed task may append and make the vector
    // reallocate.
    detail::Suspension& suspension = *parked[i];
    if (suspension.frame && suspension.wait->IsDue()) suspension.Resume();
  }
  std::erase_if(parked, [](const auto& suspension) { return !suspension->frame; });
}

void Wait::CancelAll() {
  for (const WaitPoint point : {WaitPoint::EndOfFrame, WaitPoint::AfterFrameHooks}) {
    // Unwinding tasks may wait again, so passes repeat until the list is empty.
    while (!Parked(point).empty()) {
      for (const auto& suspension : Parked(point)) {
        if (suspension->frame) suspension->wait->_coroutine->State()->Stop();
      }
      ResumeDue(point);
    }
  }
}

Wait NextFrame() { return Delay(0); }

Wait EndOfFrame() {
  // False in await_ready, so the task parks; true at the next test.
  return Wait([wasTested = false]() mutable { return std::exchange(wasTested, true); },
              WaitPoint::EndOfFrame);
}

Wait Delay(float seconds, Clock clock) {
  // Written this way round to refuse NaN too.
  if (!(seconds >= 0)) throw std::invalid_argument("A delay cannot be negative.");
  return Wait([clock, frame = Time::FrameCount(), end = Time::Now(clock) + seconds] {
    return Time::FrameCount() > frame && Time::Now(clock) >= end - kClockTolerance;
  });
}

Wait WaitUntil(std::function<bool()> condition) { return Wait(std::move(condition)); }

Wait WaitWhile(std::function<bool()> condition) { return Wait(std::not_fn(std::move(condition))); }

}  // namespace sandfin
