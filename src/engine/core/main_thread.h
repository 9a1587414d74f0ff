#pragma once

#include <functional>

/// The one way for other threads to reach the game.
namespace sandfin::MainThread {

bool IsCurrent();

/// Runs the action on the main thread at the start of its next frame. Callable from any thread.
void Post(std::function<void()> action);

void RunPosted();

}  // namespace sandfin::MainThread
