/*
 * Carries a coroutine from its start to the waiters it wakes. A coroutine and its task's handles
 * share one `TaskState`; an awaiting coroutine parks its frame there as a continuation, and
 * `Finish` runs those. `Stop` only raises a flag, passed on to an awaited routine, and the
 * coroutine finds it through `MustEnd`.
 */
#include "engine/core/task.h"

#include "engine/core/log.h"

namespace sandfin {
namespace detail {

TaskState::~TaskState() {
  if (error && !isObserved) Log::Exception(error, "Unobserved task failure");
}

void TaskState::Finish() {
  isDone = true;
  // The list is emptied before the first call, so a waiter added meanwhile cannot upset the loop.
  for (const auto& continuation : std::exchange(continuations, {})) continuation();
}

void TaskState::Stop() {
  isStopped = true;
  if (const auto routine = awaitedRoutine.lock()) routine->Stop();
}

void TaskState::RethrowFailure() {
  isObserved = true;
  if (error) std::rethrow_exception(error);
}

Coroutine::Coroutine(std::shared_ptr<TaskState> state) : _state(std::move(state)) {
  _state->coroutine = this;
}

Coroutine::~Coroutine() { _state->coroutine = nullptr; }

void Coroutine::BindTo(const Object& owner) {
  _owner = owner.Handle();
  _pin = owner.weak_from_this().lock();
}

void Coroutine::BindAsRoutine(const Object* owner) {
  // Set even without an owner, because having an epoch is what makes `IsRoutine` true.
  _routineEpoch = owner ? owner->RoutineEpoch() : 0;
  if (owner && owner->CanStartRoutines()) {
    BindTo(*owner);
  } else {
    _state->Stop();
  }
}

bool Coroutine::MustEnd() const {
  if (_state->isStopped) return true;
  // Id 0 means that no owner was bound, so only `Stop` can end it.
  if (_owner.id == 0) return false;
  if (!_owner.IsAlive()) return true;
  return _routineEpoch && *_routineEpoch != objectSlots[_owner.slot].object->RoutineEpoch();
}

void Coroutine::Start::await_resume() const {
  if (coroutine.MustEnd()) throw Cancelled();
}

void Coroutine::End::await_suspend(std::coroutine_handle<> frame) const noexcept {
  // The coroutine lies inside the frame, so the state is copied out first; the copy also keeps it
  // alive through `Finish`.
  const std::shared_ptr<TaskState> state = coroutine.State();
  frame.destroy();
  state->Finish();
}

TaskAwaiter::TaskAwaiter(std::shared_ptr<TaskState> state)
    : Wait([task = state.get()] { return !task || task->isDone; }), _state(std::move(state)) {}

void TaskAwaiter::Suspend(std::coroutine_handle<> frame, Coroutine& waiter) {
  if (_state->coroutine && _state->coroutine->IsRoutine()) waiter.State()->awaitedRoutine = _state;
  _state->continuations.emplace_back([suspension = Park(frame, waiter)] { suspension->Resume(); });
}

void TaskAwaiter::await_resume() {
  Wait::await_resume();
  if (_state) _state->RethrowFailure();
}

}  // namespace detail

bool Task<>::IsRunning() const {
  return !IsDone() && !(_state->coroutine && _state->coroutine->MustEnd());
}

void Task<>::Stop() const {
  if (_state) _state->Stop();
}

namespace {

Task<> CountDown(Task<> task, std::shared_ptr<std::size_t> remaining, TaskSource<> all) {
  try {
    co_await task;
    // A failed task skips this, so the count cannot reach zero after a failure.
    if (--*remaining == 0) all.SetResult();
  } catch (...) {
    all.SetError(std::current_exception());
  }
}

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
  // Without tasks nothing would count down, and the returned task would never finish.
  if (tasks.empty()) return {};
  const TaskSource<> all;
  const auto remaining = std::make_shared<std::size_t>(tasks.size());
  for (Task<>& task : tasks) CountDown(std::move(task), remaining, all);
  return all.GetTask();
}

}  // namespace sandfin
