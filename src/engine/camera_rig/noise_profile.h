#pragma once

#include "engine/scene/content.h"

namespace sandfin {

/// One layer of smooth noise, which runs independently along each axis.
struct NoiseWave {
  static void Describe(Type<NoiseWave>& type);

  Vec3 amplitude{0};
  Vec3 frequency{1};  ///< Swings a second.
};

struct NoiseSignal {
  Vec3 position{0};
  Quat rotation = kNoRotation;
};

/// An endless, smooth wobble about zero: a camera's shake, or the bobbing of things afloat.
class NoiseProfile : public Asset {
 public:
  static void Describe(Type<NoiseProfile>& type);

  NoiseSignal Sample(float time, float gain = 1) const;

  std::vector<NoiseWave> position;
  std::vector<NoiseWave> rotation;  ///< In degrees.
};

}  // namespace sandfin
