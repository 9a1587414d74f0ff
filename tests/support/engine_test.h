#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/scene/content.h"
#include "engine/scene/scene_object.h"

namespace sandfin {

/// Runs a test on the real engine, at a fixed step, with an empty data folder. Content comes from
/// what the test writes, then tests/content, then the default pack. An error or exception in the
/// log that the test did not take with `TakeLog` fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60;

  void SetUp() override;
  void TearDown() override;

  /// Registers the engine. The fixture of a higher layer adds its own layers.
  virtual void Register();

  /// Runs the load-time hooks around the first scene, or around none. The first frame does this
  /// when the test has not.
  void Start(const std::string& scene = {});

  void Frames(int count = 1);
  void Seconds(double seconds);

  /// Runs frames until the condition holds; false when it still does not after that long.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

  /// Runs frames until the condition holds, for what waits on a worker thread, such as a picture
  /// being drawn: a frame that has nothing to do takes next to no time, so the limit is a minute
  /// of the machine's own time, however many frames that is. False when it still does not hold.
  [[nodiscard]] bool AwaitWorkers(const std::function<bool()>& condition);

  /// Loads a scene, in one frame.
  bool LoadScene(const std::string& name);

  void WriteContent(const std::string& path, std::string_view text);

  /// An instance of the template that this JSON spells out.
  Ref<SceneObject> Spawn(std::string_view json, Ref<Transform> parent = nullptr);

  /// A new object with a `T`.
  template <class T>
  Ref<T> Add(std::string name = "Object") {
    return SceneObject::Create(std::move(name))->AddComponent<T>();
  }

  /// Presses and releases the pointer at a pixel, a frame each.
  void Tap(Vec2 position);

  /// Opens an offscreen context of the display's size; from then on frames are drawn.
  void EnableDrawing();

  /// Removes the messages that contain the text from the log, and counts them.
  int TakeLog(std::string_view text);

  /// Plays an earlier launch of the app in a process of its own, on the same folders, up to and
  /// including its quit. Call it before this test starts its own launch.
  void InEarlierLaunch(const std::function<void()>& play);

  std::filesystem::path DataFolder() const { return _folder / "data"; }

 private:
  void EndLaunch();

  std::filesystem::path _folder;
  std::vector<LogEntry> _log;
  Subscription _logSubscription{};
  int _spawned = 0;
  bool _hasStarted = false;
};

}  // namespace sandfin
