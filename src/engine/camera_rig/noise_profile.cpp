#include "engine/camera_rig/noise_profile.h"

namespace sandfin {
namespace {

/// Each axis of each wave reads a row of the noise field of its own, from `row` on.
Vec3 Sum(const std::vector<NoiseWave>& waves, float time, float row) {
  Vec3 sum(0);
  for (const NoiseWave& wave : waves) {
    for (int axis = 0; axis < 3; ++axis, row += 7.31F) {
      const float noise = GradientNoise(time * wave.frequency[axis] + row, row);
      sum[axis] += wave.amplitude[axis] * (2 * noise - 1);
    }
  }
  return sum;
}

}  // namespace

void NoiseWave::Describe(Type<NoiseWave>& type) {
  type.Field("amplitude", &NoiseWave::amplitude).Field("frequency", &NoiseWave::frequency);
}

void NoiseProfile::Describe(Type<NoiseProfile>& type) {
  type.Field("position", &NoiseProfile::position).Field("rotation", &NoiseProfile::rotation);
}

NoiseSignal NoiseProfile::Sample(float time, float gain) const {
  return {Sum(position, time, 0.4F) * gain, FromEuler(Sum(rotation, time, 100.6F) * gain)};
}

}  // namespace sandfin
