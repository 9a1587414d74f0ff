#pragma once

#include "playtest/tester.h"

namespace sandfin {

/// Closes whatever comes up on the way to a screen: comics, calls to action and reminders.
void DismissUntil(const Tester& tester, std::string_view className);

/// Finds the way to the region selection from wherever the game is.
void GoHome(const Tester& tester);

}  // namespace sandfin
