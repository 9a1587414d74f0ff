/*
 * Sways one object by adding a pose sampled from a noise profile to a resting position fixed in
 * OnCreate; when the profile changes, the old and new poses are blended for a second.
 */
#include "game/hazards/trash.h"

#include "engine/core/random.h"
#include "framework/motion/easing.h"

namespace sandfin {

void Trash::Describe(Type<Trash>& type) {
  type.Field("_noiseSettingsDefault", &Trash::_noiseSettingsDefault);
}

void Trash::OnCreate() {
  _movementNoiseTimeOffset = Random().Value() * 999;
  _initModelPos = GetTransform().LocalPosition() + kUp * Random().Value();
  _pNoiseSettingsCurr(_noiseSettingsDefault);
}

void Trash::_pNoiseSettingsCurr(std::shared_ptr<NoiseProfile> profile) {
  if (profile == _noiseSettings) return;
  _noiseSettings = std::move(profile);
  // The optional is empty on the first call, so the first profile applies at once with the factor
  // still at 1. Later calls restart the blend, and OnFrame can then dereference the optional.
  if (_noiseTransformOnNoiseSettingsChanged) _tweenFactorFromPrevNoiseSettings = 0;
  _noiseTransformOnNoiseSettingsChanged = _noiseTransformCurrent;
}

void Trash::OnFrame() {
  if (!_noiseSettings) return;
  NoiseTransform pose = _noiseTransformCurrent =
      _noiseSettings->Sample(_movementNoiseTimeOffset + static_cast<float>(Time::Now()));
  if (_tweenFactorFromPrevNoiseSettings < 1) {
    const NoiseTransform& from = *_noiseTransformOnNoiseSettingsChanged;
    const float share =
        Easing::Progress(Easing::EaseType::EaseInOut, _tweenFactorFromPrevNoiseSettings, 1);
    pose = {Lerp(from.position, pose.position, share), Slerp(from.rotation, pose.rotation, share)};
    // Advanced after use, so the first blended frame starts from the old pose.
    _tweenFactorFromPrevNoiseSettings += Time::Delta() / TWEEN_TO_NEW_NOISE_SETTINGS_DURATION;
  }
  GetTransform().SetLocalPosition(_initModelPos + pose.position);
  GetTransform().SetLocalRotation(pose.rotation);
}

}  // namespace sandfin
