/*
 * Runs the game from the first scene to the shutdown, calling the steps that other parts have
 * added for each phase. `Step` sets the clock forward, runs the logic in a fixed order, draws if
 * asked, and only then resumes the end-of-frame tasks and destroys the doomed objects.
 */
#include "engine/scene/frame_loop.h"

#include <deque>
#include <map>

#include "engine/core/main_thread.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace sandfin::FrameLoop {
namespace {

/// A deque, since a step may add another while it runs.
std::map<Phase, std::deque<std::function<void()>>> steps;
double logicMilliseconds = 0;
bool isDrawing = true;

void Run(Phase phase) {
  const auto& list = steps[phase];
  // The size is read anew each time, so a step added to the running phase still runs in this pass.
  // Growing a deque at its end leaves the running function where it is.
  for (std::size_t i = 0; i < list.size(); ++i) Guarded(list[i]);
}

void RunLogic() {
  World& world = World::Get();
  MainThread::RunPosted();
  Scenes::RunPendingLoads();
  Input::BeginFrame();
  Run(Phase::Input);
  world.RunFirstFrameHooks();
  Run(Phase::Physics);
  world.RunHooks(&Component::OnFrame);
  Wait::ResumeDue(WaitPoint::AfterFrameHooks);
  Run(Phase::Animation);
  world.RunHooks(&Component::OnLateFrame);
  Run(Phase::Cameras);
  Run(Phase::Layout);
}

}  // namespace

void Add(Phase phase, std::function<void()> step) { steps[phase].push_back(std::move(step)); }

bool Start(const std::string& firstScene) {
  Run(Phase::BeforeFirstScene);
  if (!firstScene.empty()) {
    const Task<bool> load = Scenes::Load(firstScene);
    Scenes::FinishPendingLoads();
    // The result may be asked for only now that the pending loads are finished.
    if (!load.Result()) return false;
  }
  Run(Phase::AfterFirstScene);
  return true;
}

void Step(double seconds, bool draw) {
  // Set before the logic, so that its steps can already ask `IsDrawing`.
  isDrawing = draw;
  Time::Advance(seconds);
  Stopwatch stopwatch;
  RunLogic();
  logicMilliseconds = stopwatch.Milliseconds();

  if (draw) Run(Phase::Draw);

  // Restarting leaves the drawing out: 3 ms of logic, 5 ms of drawing and 1 ms of clean-up count
  // as 4 ms.
  stopwatch.Restart();
  Wait::ResumeDue(WaitPoint::EndOfFrame);
  World::Get().DestroyDoomed();
  logicMilliseconds += stopwatch.Milliseconds();
}

double LastLogicMilliseconds() { return logicMilliseconds; }

bool IsDrawing() { return isDrawing; }

void Shutdown() {
  // Tasks unwind first, while what their clean-up touches is still there.
  Wait::CancelAll();
  World::Get().DestroyScenes(/*includeKept=*/true);
  // Again, for tasks that were started while the scenes were being destroyed.
  Wait::CancelAll();
  Content::UnloadEverything();
  Run(Phase::Shutdown);
  Preferences::Save();
  Files::FinishBackgroundWrites();
}

}  // namespace sandfin::FrameLoop
