#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"

namespace sandfin {

/// The game did not do what the script expects.
class PlayError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The hands and eyes of a scripted player. It may look at anything, but acts only by pointer,
/// keys, backgrounding and closing. Whatever takes time runs frames; whatever fails throws
/// `PlayError`.
class Tester {
 public:
  static constexpr double kStep = 1.0 / 60;

  /// `step` runs one frame of the game.
  explicit Tester(std::function<void()> step) : _step(std::move(step)) {}

  void Step() const { _step(); }
  void Wait(double seconds) const;
  void Until(const std::function<bool()>& condition, std::string_view what,
             double seconds = 60) const;

  /// Waits until a screen of this class is showing and at rest.
  void UntilScreen(std::string_view className) const;
  static bool IsShowing(std::string_view className);
  static bool IsAtRest(std::string_view className);

  /// Taps the active object whose path ends so, once it is there, uncovered and switched on.
  void Tap(std::string_view path, int finger = Input::kMouseId) const;
  void TapAt(Vec2 pixel, int finger = Input::kMouseId) const;
  void Drag(Vec2 from, Vec2 to, double seconds) const;
  void Press(Key key) const;

  /// Why a tap on that object would not reach it now; empty when it would.
  static std::string WhyNotTappable(Ref<SceneObject> target);
  static std::string WhyNotTappable(const char* path) { return WhyNotTappable(FindObject(path)); }
  static Vec2 CenterOf(const SceneObject& object);

 private:
  std::function<void()> _step;
};

}  // namespace sandfin
