#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace sandfin {

/// There is no display, or no OpenGL ES 3. The message is one line for the player.
class WindowError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The one window, with its OpenGL ES 3 context.
namespace Window {

struct Options {
  std::string title;
  Vec2Int size{1280, 720};
  bool isFullscreen = false;

  /// Draws with no display, on a surface of `size` that never grows. `Display` is left alone.
  bool isOffscreen = false;
};

/// Throws `WindowError`.
void Open(const Options& options);
void Close();

/// Whether there is a context to draw with. What frees graphics memory must ask first.
bool IsOpen();

/// Hands the platform's events to `Input`, `Display` and `Application`. While the app is in the
/// background it sleeps until something happens.
void PumpEvents();

/// Shows what has been drawn.
void Present();

/// Sleeps away what is left of the frame that `frame` has timed since it began, for displays that
/// do not hold the game back themselves.
void KeepFrameRate(const Stopwatch& frame);

/// Keeps the screen from dimming while set.
void KeepAwake(bool awake);
void SetClipboard(const std::string& text);

}  // namespace Window
}  // namespace sandfin
