#pragma once

#include "engine/core/random.h"
#include "playtest/tester.h"

namespace sandfin {

/// Taps, drags, presses the back key, resizes and backgrounds at random, for this long in game
/// time.
void PlayLikeAMonkey(const Tester& tester, RandomSequence& random, double seconds);

}  // namespace sandfin
