#pragma once

#include <utility>

namespace sandfin {

/// Runs an action when the scope ends, also by an exception or by a task's cancellation.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : _action(std::move(action)) {}
  ~ScopeExit() { _action(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action _action;
};

}  // namespace sandfin
