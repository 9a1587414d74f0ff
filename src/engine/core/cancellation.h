#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"

namespace sandfin {

/// Unwinds a task that was cancelled, and is never logged. It is no `std::exception`, so a handler
/// for failures lets it pass.
struct Cancelled {};

/// Tells whether its source was cancelled. A default token never is.
class CancellationToken {
 public:
  bool IsCancelled() const { return _state && _state->isCancelled; }

  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

  /// Runs the callback inside the call that cancels, or now if that has happened.
  void OnCancelled(const std::function<void()>& callback) const {
    if (IsCancelled()) return callback();
    if (_state) _state->onCancelled.Subscribe(callback);
  }

 private:
  friend class CancellationSource;

  struct State {
    bool isCancelled = false;
    Event<> onCancelled;
  };

  std::shared_ptr<State> _state;
};

/// Cancels its tokens, once. Copies share one state, and tokens stay readable without a source.
class CancellationSource {
 public:
  CancellationSource() { _token._state = std::make_shared<CancellationToken::State>(); }

  CancellationToken Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancelled(); }

  void Cancel() {
    if (std::exchange(_token._state->isCancelled, true)) return;
    std::exchange(_token._state->onCancelled, {}).Raise();
  }

 private:
  CancellationToken _token;
};

}  // namespace sandfin
