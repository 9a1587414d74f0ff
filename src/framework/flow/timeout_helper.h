#pragma once

#include <functional>

/// Countdowns for static code, which the time scale does not slow.
namespace sandfin::TimeoutHelper {

using DOnTimedOut = std::function<void(int timerId)>;

void Init();

/// Gives the id that the callback will receive.
int StartTimer(float seconds, DOnTimedOut onTimedOut);

}  // namespace sandfin::TimeoutHelper
