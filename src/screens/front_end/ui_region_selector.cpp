/*
 * Shows one region as a bubble that pops in when it is switched on and opens the region when
 * pressed. Configure copies the region's state from the profile, and the look, the splash and the
 * press all go by that copy, so it has to run again when the profile changes. PreparePictures gets
 * the drawings ready beforehand, at the sizes the pop needs.
 */
#include "screens/front_end/ui_region_selector.h"

#include "engine/animation/tween.h"
#include "engine/canvas/picture_preparation.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "framework/utility/extensions.h"
#include "framework/utility/game_extensions.h"
#include "game/flow/front_end_manager.h"
#include "game/profile/player_profile.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

void UIRegionSelector::Describe(Type<UIRegionSelector>& type) {
  type.Field("_region", &UIRegionSelector::_region)
      .Field("_scaleDelay", &UIRegionSelector::_scaleDelay)
      .Field("_visualRect", &UIRegionSelector::_visualRect)
      .Field("_baseGreen", &UIRegionSelector::_baseGreen)
      .Field("_baseRed", &UIRegionSelector::_baseRed)
      .Field("_baseBlue", &UIRegionSelector::_baseBlue)
      .Field("_bubbleUnlocked", &UIRegionSelector::_bubbleUnlocked)
      .Field("_bubbleLocked", &UIRegionSelector::_bubbleLocked)
      .Field("_levelProgressPanel", &UIRegionSelector::_levelProgressPanel)
      .Field("_levelProgressText", &UIRegionSelector::_levelProgressText)
      .Field("_splashPfx", &UIRegionSelector::_splashPfx)
      .Handler("OnPressed", &UIRegionSelector::OnPressed);
}

void UIRegionSelector::Configure() {
  _isUnlocked = PlayerProfile::IsRegionUnlocked(_region);
  _isComplete = PlayerProfile::IsRegionComplete(_region);
  Extensions::SetActiveIfChanged(_baseBlue, !_isUnlocked);
  // An unlocked region with levels left shows red; completing it turns red off and green on.
  Extensions::SetActiveIfChanged(_baseRed, _isUnlocked && !_isComplete);
  Extensions::SetActiveIfChanged(_baseGreen, _isComplete);
  Extensions::SetActiveIfChanged(_bubbleLocked, !_isUnlocked);
  Extensions::SetActiveIfChanged(_bubbleUnlocked, _isUnlocked);
  Extensions::SetActiveIfChanged(_levelProgressPanel, _isUnlocked);
  GameExtensions::SetTextIfChanged(_levelProgressText, RegionProgressText(_region));
}

bool UIRegionSelector::PreparePictures() {
  if (!_visualRect) return true;
  // It pops in from nothing, and its pictures are drawn less sharp while it is small.
  const Vec3 scale = _visualRect->LocalScale();
  // Prepares at scale 0, as at the start of the pop, and at 1, as at rest, then puts back the
  // scale it found. Both calls are made before their results are combined, so the resting pictures
  // are started even if the first set is not ready. The sandfin:: prefix is needed, as the plain
  // name would find this method instead.
  _visualRect->SetLocalScale(Vec3(0));
  const bool isPoppingReady = sandfin::PreparePictures(*_visualRect);
  _visualRect->SetLocalScale(Vec3(1));
  const bool isRestingReady = sandfin::PreparePictures(*_visualRect);
  _visualRect->SetLocalScale(scale);
  return isPoppingReady && isRestingReady;
}

void UIRegionSelector::OnEnable() {
  if (!_visualRect) return;
  // Without this the bubble would stand at its old size until its delay had passed, and only then
  // pop.
  _visualRect->SetLocalScale(Vec3(0));
  Tweens::Scale(_visualRect, Vec3(1), 0.25F)
      .SetDelay(_scaleDelay)
      .SetEase(Ease::OutBounce)
      .OnComplete(this, [this] {
        // The lock is read when the pop ends, so a locked bubble lands without a splash.
        if (_isUnlocked && _splashPfx) _splashPfx->Play();
      });
}

void UIRegionSelector::OnDisable() {
  // The scale can be left part way, since OnEnable starts again from zero.
  if (_visualRect) Tweens::Kill(_visualRect);
}

void UIRegionSelector::OnPressed() {
  const auto screen = GetComponentInParent<ScreenBase>();
  // Ignores presses while the parent screen is not open. A bubble outside any screen goes by its
  // lock alone.
  if (_isUnlocked && (!screen || screen->IsOpen())) FrontEndManager::OnRegionSelected(_region);
}

std::string RegionProgressText(eMapRegion region) {
  const LevelCount levels = PlayerProfile::GetNumCompletedPlayableLevels(region);
  return Format("{0}/{1}", levels.completed, levels.total);
}

}  // namespace sandfin
