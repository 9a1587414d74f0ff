/*
 * Samples a noise profile by time and uses the position as the texture's offset. Each scroller has
 * its own profile, but the offset, the last sample and the blend are static, so a scroller made
 * later carries on from them.
 */
#include "screens/widgets/ocean_scroller.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/raw_image.h"
#include "engine/core/random.h"
#include "framework/motion/easing.h"

namespace sandfin {

void OceanScroller::Describe(Type<OceanScroller>& type) {
  type.Field("_noise", &OceanScroller::_noise).Field("_rawImage", &OceanScroller::_rawImage);
}

void OceanScroller::OnCreate() {
  _movementNoiseTimeOffset = RandomSequence(InstanceId()).Value() * 999;
  _pNoiseSettingsCurr(_noise);
}

void OceanScroller::_pNoiseSettingsCurr(std::shared_ptr<NoiseProfile> profile) {
  // Setting the same profile again must not restart the blend. On the first real change there is
  // no stored start yet, so the factor stays at 1 and nothing blends.
  if (profile == _noiseSettingsCurr) return;
  _noiseSettingsCurr = std::move(profile);
  if (_noiseTransformOnNoiseSettingsChanged) _tweenFactorFromPrevNoiseSettings = 0;
  _noiseTransformOnNoiseSettingsChanged = _noiseTransformCurrent;
}

void OceanScroller::OnFrame() {
  if (!_noiseSettingsCurr) return;
  _noiseTransformCurrent =
      _noiseSettingsCurr->Sample(_movementNoiseTimeOffset + static_cast<float>(Time::Now()));
  _offset = _noiseTransformCurrent.position;
  if (_tweenFactorFromPrevNoiseSettings < 1 && _noiseTransformOnNoiseSettingsChanged) {
    // The factor is used before it grows, so a blend starts exactly at the stored position. With
    // frames of 0.25 s it runs 0, 0.25, 0.5, 0.75, and from 1 on the plain sample is shown.
    _offset = Easing::Ease(Easing::EaseType::EaseInOut, _tweenFactorFromPrevNoiseSettings, 1,
                           _noiseTransformOnNoiseSettingsChanged->position, _offset);
    _tweenFactorFromPrevNoiseSettings += Time::Delta() / TWEEN_TO_NEW_NOISE_SETTINGS_DURATION;
  }
  if (!_rawImage) return;
  const Rect shown = _rawImage->UvRect();
  _rawImage->SetUvRect({_offset.x, _offset.y, shown.width, shown.height});
}

}  // namespace sandfin
