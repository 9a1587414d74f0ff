#pragma once

namespace sandfin::WarmUp {

/// On a driver that compiles a program's machine code for each state it is first drawn in, that
/// first draw stops the frame for up to a second on a new machine. This compiles and draws every
/// variant the pack's materials can draw with once, on a thread and context of its own, while the
/// splash is up; the driver keeps what it made in its cache, and the game's own first draws find
/// it there. Nothing happens where there is no window on a display, or no second context.
void Start();

/// Whether it has finished, or has run for as long as the splash waits for it.
bool IsDone();

/// Closes its context once it has finished, each frame.
void LetGoOnceFinished();

/// Ends it, at quit, before the window closes.
void Stop();

}  // namespace sandfin::WarmUp
