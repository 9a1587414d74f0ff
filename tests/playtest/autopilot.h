#pragma once

#include <functional>

#include "playtest/errands.h"
#include "playtest/level_controls.h"
#include "playtest/sea_chart.h"

namespace sandfin {

/// Plays the running level as a careful player would, for all its stars.
class Autopilot {
 public:
  explicit Autopilot(const Tester& tester) : _tester(tester), _controls(tester) {}

  /// Plays to the level's end, or for this long. In the endless mode it scores for a minute and
  /// then lets the clock run out. Throws `PlayError` when it loses a campaign level or never ends.
  void Play(std::optional<double> seconds = std::nullopt);

  /// Plays until a screen of this class shows, and leaves it be. Throws `PlayError` when the level
  /// ends first.
  void PlayUntilScreen(std::string_view className);

  /// Swims round the rocks to the object, heeding nothing else, until the shark is on it or the
  /// level stops for something, such as a hook. Throws `PlayError` when it never gets there, or
  /// the object goes before it does.
  void SwimTo(Ref<SceneObject> target);

 private:
  /// Plays for this long, or until the level ends or `hasArrived` holds. Tells whether it was in
  /// time.
  bool PlayWhile(double seconds, const std::function<bool()>& hasArrived);
  void Act();
  bool AnswerScreens();
  bool PressButtons();
  void Plan();
  /// Whether the way to it is charted otherwise than to anything else: it is itself marked.
  static bool MarksItsOwn(const Errand& errand);
  static std::optional<Vec2> PointTowards(const Errand& errand, const SeaChart& chart);
  SeaChart ChartFor(const Errand* errand) const;

  const Tester& _tester;
  LevelControls _controls;
  std::optional<Errand> _errand;
  std::optional<Vec2> _nextPoint;
  double _nextPlanTime = 0;
};

}  // namespace sandfin
