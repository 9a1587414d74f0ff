#pragma once

#include <optional>

#include "playtest/tester.h"

namespace sandfin {

/// Works a level's stick and buttons with the mouse alone.
class LevelControls {
 public:
  explicit LevelControls(const Tester& tester) : _tester(tester) {}

  /// Holds the stick in a direction of the seabed, or for none lets go. Takes one frame.
  void Steer(std::optional<Vec2> direction);

  /// Lets go of the stick and taps a button that calls this handler, if one can be tapped.
  bool TryTap(std::string_view handler);

 private:
  const Tester& _tester;
  std::optional<Vec2> _pressedAt;
};

}  // namespace sandfin
