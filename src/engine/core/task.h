#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/wait.h"

namespace sandfin {

template <class T = void>
class Task;

namespace detail {

/// What a task's handles share: how it ended, and who waits for that.
struct TaskState {
  ~TaskState();

  /// Marks the end and resumes the waiters.
  void Finish();
  void Stop();
  void RethrowFailure();

  bool isDone = false;
  bool isStopped = false;
  bool isObserved = false;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
  Coroutine* coroutine = nullptr;           ///< Set while a coroutine's frame exists.
  std::weak_ptr<TaskState> awaitedRoutine;  ///< Stopped together with this task.
};

template <class T>
struct TaskResult : TaskState {
  std::optional<T> value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, TaskResult<T>>;

/// The part of a promise that does not depend on the result.
class Coroutine {
 public:
  explicit Coroutine(std::shared_ptr<TaskState> state);
  ~Coroutine();
  Coroutine(const Coroutine&) = delete;

  /// Whether it was stopped or has lost its owner, so that its wait ends in a cancellation.
  bool MustEnd() const;
  bool IsRoutine() const { return _routineEpoch.has_value(); }
  const std::shared_ptr<TaskState>& State() const { return _state; }

  struct Start : std::suspend_never {
    const Coroutine& coroutine;
    void await_resume() const;
  };

  /// Frees the frame first, so that waiters run after the coroutine's locals are gone.
  struct End : std::suspend_always {
    const Coroutine& coroutine;
    void await_suspend(std::coroutine_handle<> frame) const noexcept;
  };

  Start initial_suspend() const { return {{}, *this}; }
  End final_suspend() const noexcept { return {{}, *this}; }
  void unhandled_exception() { _state->error = std::current_exception(); }

 protected:
  /// A member coroutine's first argument is its object.
  template <class First, class... Rest>
  void BindToFirst(First& first, Rest&...) {
    if constexpr (std::is_convertible_v<First*, const Object*>) BindTo(first);
  }
  void BindToFirst() {}
  void BindTo(const Object& owner);
  void BindAsRoutine(const Object* owner);

 private:
  std::shared_ptr<TaskState> _state;
  ObjectHandle _owner;
  std::shared_ptr<const Object> _pin;
  std::optional<std::uint32_t> _routineEpoch;
};

template <class T>
struct Promise : Coroutine {
  explicit Promise(auto&... args) : Coroutine(std::make_shared<TaskResult<T>>()) {
    BindToFirst(args...);
  }
  Task<T> get_return_object() { return Task<T>(State()); }
  void return_value(T value) { static_cast<TaskResult<T>&>(*State()).value = std::move(value); }
};

template <>
struct Promise<void> : Coroutine {
  explicit Promise(auto&... args) : Coroutine(std::make_shared<TaskState>()) {
    BindToFirst(args...);
  }
  Task<> get_return_object();
  void return_void() {}
};

class TaskAwaiter : public Wait {
 public:
  explicit TaskAwaiter(std::shared_ptr<TaskState> state);

  template <class P>
  void await_suspend(std::coroutine_handle<P> frame) {
    Suspend(frame, frame.promise());
  }
  void await_resume();

 protected:
  std::shared_ptr<TaskState> _state;

 private:
  void Suspend(std::coroutine_handle<> frame, Coroutine& waiter);
};

}  // namespace detail

/// Work that runs at once up to its first wait, and is then resumed by the frame loop. Dropping the
/// handle lets it run on; a failure that nobody awaited is logged. A member coroutine of an
/// `Object` keeps that object's memory, and is cancelled at its next wait once the object is
/// destroyed. Coroutines take their parameters by value and are never capturing lambdas.
template <>
class Task<void> {
 public:
  using promise_type = detail::Promise<void>;

  /// A task that has already finished.
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

  bool IsDone() const { return !_state || _state->isDone; }

  /// Whether it will still do something: it is not done, stopped or without its owner.
  bool IsRunning() const;

  /// Ends the coroutine: its current wait throws `Cancelled` instead of resuming.
  void Stop() const;

  detail::TaskAwaiter operator co_await() const { return detail::TaskAwaiter(_state); }

 protected:
  std::shared_ptr<detail::TaskState> _state;
};

template <class T>
class Task : public Task<> {
 public:
  using promise_type = detail::Promise<T>;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState> state) : Task<>(std::move(state)) {}

  /// The value of a finished task; throws what it failed with.
  T Result() const { return ResultOf(_state.get()); }

  auto operator co_await() const {
    struct Awaiter : detail::TaskAwaiter {
      using TaskAwaiter::TaskAwaiter;
      T await_resume() {
        TaskAwaiter::await_resume();
        return ResultOf(_state.get());
      }
    };
    return Awaiter(_state);
  }

 private:
  static T ResultOf(detail::TaskState* state) {
    if (!state || !state->isDone) throw std::logic_error("The task has no result yet.");
    state->RethrowFailure();
    return *static_cast<detail::TaskResult<T>*>(state)->value;
  }
};

inline Task<> detail::Promise<void>::get_return_object() { return Task<>(State()); }

/// A task that also ends when its component's object is deactivated, and does not start while that
/// is inactive. It is a member coroutine of the component, or takes a `Ref` to it first.
class Routine : public Task<> {
 public:
  struct promise_type : detail::Coroutine {
    promise_type(const Object& owner, auto&...) : promise_type(&owner) {}
    template <class T>
    promise_type(const Ref<T>& owner, auto&...) : promise_type(owner.Get()) {}

    Routine get_return_object() { return Routine(State()); }
    void return_void() {}

   private:
    explicit promise_type(const Object* owner) : Coroutine(std::make_shared<detail::TaskState>()) {
      BindAsRoutine(owner);
    }
  };

  using Task<>::Task;
};

/// Makes a task of a callback. Waiters resume inside the call that ends it; only the first counts.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }

  template <class... Value>
  void SetResult(Value&&... value) const {
    if (_state->isDone) return;
    if constexpr (!std::is_void_v<T>) _state->value.emplace(std::forward<Value>(value)...);
    _state->Finish();
  }

  void SetError(std::exception_ptr error) const {
    if (_state->isDone) return;
    _state->error = std::move(error);
    _state->Finish();
  }

 private:
  std::shared_ptr<detail::StateOf<T>> _state = std::make_shared<detail::StateOf<T>>();
};

class TimeoutError : public std::runtime_error {
 public:
  TimeoutError() : runtime_error("The operation has timed out.") {}
};

/// The task's result, or `TimeoutError` when the time is up first. The task itself runs on.
template <class T>
Task<T> WithTimeout(Task<T> task, float seconds, Clock clock = Clock::Scaled) {
  co_await WaitUntil([&] { return task.IsDone(); }).OrAfter(seconds, clock);
  if (!task.IsDone()) throw TimeoutError();
  co_return co_await task;
}

/// Ends when all the tasks have, or fails with the first that fails.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace sandfin
