#pragma once

#include "engine/camera_rig/noise_profile.h"

namespace sandfin {

/// A piece of a trash pile, which bobs in the current.
class Trash : public Component {
 public:
  static constexpr float TWEEN_TO_NEW_NOISE_SETTINGS_DURATION = 1;

  static void Describe(Type<Trash>& type);

  const std::shared_ptr<NoiseProfile>& _pNoiseSettingsCurr() const { return _noiseSettings; }

  /// The piece eases over from the pose that the last profile gave it.
  void _pNoiseSettingsCurr(std::shared_ptr<NoiseProfile> profile);

 private:
  using NoiseTransform = NoiseSignal;

  void OnCreate() override;
  void OnFrame() override;

  std::shared_ptr<NoiseProfile> _noiseSettingsDefault;

  std::shared_ptr<NoiseProfile> _noiseSettings;
  float _movementNoiseTimeOffset = 0;
  Vec3 _initModelPos{0};
  std::optional<NoiseTransform> _noiseTransformOnNoiseSettingsChanged;
  NoiseTransform _noiseTransformCurrent;
  float _tweenFactorFromPrevNoiseSettings = 1;
};

}  // namespace sandfin
