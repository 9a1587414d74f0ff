#pragma once

#include "engine/scene/frame_loop.h"
#include "support/engine_test.h"

namespace sandfin {

inline auto IsNear(Vec3 expected, float tolerance = 1e-3F) {
  const auto distance = [=](Vec3 actual) { return glm::distance(actual, expected); };
  return testing::ResultOf("distance from " + ToText(expected), distance, testing::Le(tolerance));
}

/// Plays this long at a frame rate of the test's own choice, calling back before each frame.
inline void PlayAt(int rate, double seconds, const std::function<void(float)>& beforeFrame = {}) {
  for (int frame = 0; frame < std::lround(seconds * rate); ++frame) {
    if (beforeFrame) beforeFrame(1.0F / rate);
    FrameLoop::Step(1.0 / rate, /*draw=*/false);
  }
}

}  // namespace sandfin
