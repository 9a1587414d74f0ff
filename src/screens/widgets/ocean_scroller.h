#pragma once

#include "engine/camera_rig/noise_profile.h"

namespace sandfin {

class RawImage;

/// Lets a sea texture drift on a noise profile. All scrollers move together, from scene to scene.
class OceanScroller : public Component {
 public:
  using NoiseTransform = NoiseSignal;
  static constexpr float TWEEN_TO_NEW_NOISE_SETTINGS_DURATION = 1;

  static void Describe(Type<OceanScroller>& type);

  /// Every change but the first of a run blends over from where the sea is.
  void _pNoiseSettingsCurr(std::shared_ptr<NoiseProfile> profile);
  const std::shared_ptr<NoiseProfile>& _pNoiseSettingsCurr() const { return _noiseSettingsCurr; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  std::shared_ptr<NoiseProfile> _noise;
  Ref<RawImage> _rawImage;
  std::shared_ptr<NoiseProfile> _noiseSettingsCurr;

  static inline Vec3 _offset{0};
  static inline float _movementNoiseTimeOffset = 0;
  static inline NoiseTransform _noiseTransformCurrent;
  static inline std::optional<NoiseTransform> _noiseTransformOnNoiseSettingsChanged;
  static inline float _tweenFactorFromPrevNoiseSettings = 1;
};

}  // namespace sandfin
