#pragma once

#include <functional>
#include <string>

namespace sandfin {

/// The points at which the engine's other parts and the static services join the run.
enum class Phase {
  BeforeFirstScene,
  AfterFirstScene,

  Input,      ///< The frame's input is in; pointer events go out.
  Physics,    ///< After first-frame hooks, before `OnFrame`.
  Animation,  ///< After `OnFrame` and tasks, before `OnLateFrame`.
  Cameras,    ///< After `OnLateFrame`.
  Layout,     ///< After cameras: canvas layout, culling, sound positions.
  Draw,       ///< Skipped in a frame that is not drawn, so it must not change the game.

  Shutdown,  ///< After every object is gone, while the window is still there.
};

/// Runs the frames. The window's loop, the scripted player and the tests all drive the game by it.
namespace FrameLoop {

/// Steps run in the order they were added. What one throws is logged.
void Add(Phase phase, std::function<void()> step);

/// Runs the load-time hooks around the load of the first scene; with no name, around no scene.
/// False when the scene could not be loaded.
bool Start(const std::string& firstScene);

/// Runs one frame, this many real seconds after the last.
void Step(double seconds, bool draw);

/// Milliseconds that the last frame took on the machine's clock, without its drawing.
double LastLogicMilliseconds();

/// Whether the frame that runs now is drawn; before the first frame, true.
bool IsDrawing();

/// Destroys every object and ends every task.
void Shutdown();

}  // namespace FrameLoop
}  // namespace sandfin
