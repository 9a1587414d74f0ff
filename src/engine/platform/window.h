#pragma once

#include <memory>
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

/// A hidden window of the window's configuration, with a context that shares the window's objects,
/// for one other thread to draw with. It is made and closed on the main thread.
class SharedContext {
 public:
  /// None where nothing is shown on a display, or where the platform will not make one.
  static std::unique_ptr<SharedContext> Open();
  ~SharedContext();
  SharedContext(const SharedContext&) = delete;

  /// On the thread that draws with it: `isCurrent` false lets go of it before it is closed.
  bool MakeCurrent(bool isCurrent);

 private:
  SharedContext(void* window, void* context) : _window(window), _context(context) {}

  void* _window;
  void* _context;
};

/// Keeps the screen from dimming while set.
void KeepAwake(bool awake);
void SetClipboard(const std::string& text);

}  // namespace Window
}  // namespace sandfin
