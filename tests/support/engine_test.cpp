/*
 * Runs the engine for one test, in a temporary folder and on a simulated clock. `SetUp` mounts
 * content, starts collecting the log and registers the layers; the first call of `Frames` starts
 * the frame loop if the test has not. The waiting helpers all advance through `Frames`, so they
 * share its fixed step. `TearDown` shuts the loop down and turns each failure still in the log
 * into a test failure.
 */
#include "support/engine_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/registration.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "support/source_tree.h"

namespace sandfin {

void EngineTest::SetUp() {
  static bool hasRunInThisProcess = false;
  if (std::exchange(hasRunInThisProcess, true)) {
    GTEST_FAIL() << "Each test needs a process of its own: run them with ctest.";
  }
  std::string folder = std::filesystem::temp_directory_path() / "sandfin-test-XXXXXX";
  // `mkdtemp` replaces the Xs within the string itself, so `folder` holds the real name
  // afterwards.
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  _folder = folder;
  std::filesystem::create_directory(DataFolder());
  Application::Current().dataFolder = DataFolder();

  Content::Mount(SourceTree() / "content");
  Content::Mount(SourceTree() / "tests/content");
  Content::Mount(_folder / "content");
  Log::SetConsole(Log::Console::Everything);
  // Subscribed before `Register`, so failures during registration count too.
  _logSubscription = Log::OnLogged().Subscribe([this](const LogEntry& e) { _log.push_back(e); });
  DateTime::SimulateFrom(*DateTime::FromParts(2026, 6, 1, 12));
  // A load then takes the same frames on a busy machine; a test that spreads one sets a budget.
  Scenes::readingBudget.reset();
  Register();
}

void EngineTest::TearDown() {
  // An empty folder means that `SetUp` gave up early, so there is nothing to shut down or delete.
  if (_folder.empty()) return;
  // Shutdown comes while the log is still collected and the folder still exists.
  EndLaunch();
  Log::OnLogged().Unsubscribe(_logSubscription);
  std::filesystem::remove_all(_folder);
}

void EngineTest::EndLaunch() {
  FrameLoop::Shutdown();
  for (const LogEntry& entry : _log) {
    if (entry.IsFailure()) ADD_FAILURE() << "Unexpected in the log: " << entry.message;
  }
}

void EngineTest::Register() { RegisterEngine(); }

void EngineTest::Start(const std::string& scene) {
  _hasStarted = true;
  EXPECT_TRUE(FrameLoop::Start(scene));
}

void EngineTest::Frames(int count) {
  if (!_hasStarted) Start();
  for (int i = 0; i < count; ++i) FrameLoop::Step(kStep, Window::IsOpen());
}

// Rounded, because 0.1 s divided by the step may land just below 6, and cutting it off would lose
// a frame.
void EngineTest::Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / kStep))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (double waited = 0; waited < seconds; waited += kStep) {
    if (condition()) return true;
    Frames();
  }
  return condition();
}

bool EngineTest::AwaitWorkers(const std::function<bool()>& condition) {
  // The limit is real time, unlike that of `RunUntil`, which adds up simulated steps.
  for (const Stopwatch waited; !condition(); Frames()) {
    if (waited.Seconds() > 60) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool EngineTest::LoadScene(const std::string& name) {
  const Task<bool> load = Scenes::Load(name);
  Frames();
  return load.Result();
}

void EngineTest::WriteContent(const std::string& path, std::string_view text) {
  Files::Write(_folder / "content" / path, text);
}

Ref<SceneObject> EngineTest::Spawn(std::string_view json, Ref<Transform> parent) {
  const std::string path = Format("spawned/Spawned{}.json", ++_spawned);
  WriteContent(path, json);
  return Instantiate(Content::RequireTemplate(path), {.parent = parent});
}

void EngineTest::Tap(Vec2 position) {
  Input::PushTouch(Input::kMouseId, TouchPhase::Began, position);
  Input::PushTouch(Input::kMouseId, TouchPhase::Ended, position);
  Frames(2);
}

void EngineTest::EnableDrawing() { Window::Open({.size = Display::Size(), .isOffscreen = true}); }

int EngineTest::TakeLog(std::string_view text) {
  return static_cast<int>(std::erase_if(
      _log, [&](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; }));
}

void EngineTest::InEarlierLaunch(const std::function<void()>& play) {
  ASSERT_FALSE(_hasStarted) << "An earlier launch must come before this one starts.";
  // Output still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    EXPECT_NO_THROW(play());
    Application::Quit();
    EndLaunch();
    std::fflush(nullptr);
    // `_exit` skips the fixture's `TearDown`, so the folder survives for the parent. Failures
    // recorded in the child stay in its memory, so only the exit code can report them.
    _exit(HasFailure() ? 1 : 0);
  }
  // Starts as a failure, so a `waitpid` that sets nothing does not pass for success. A child
  // killed by a signal gives a non-zero status as well.
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "The earlier launch failed.";
}

}  // namespace sandfin
