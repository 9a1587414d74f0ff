/*
 * Draws the path of level buttons on a region's map and passes presses on to FrontEndManager.
 * UIMapRegion::Configure numbers the buttons and configures each one, which reads its state from
 * the profile and shows it through ShowState. When a button is switched on it pops up, staggered
 * along the path, and a current, unlocked one then rocks without end. Configure and OnDisable both
 * go through RestVisual, which stops these tweens.
 */
#include "screens/front_end/ui_region_level.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/canvas/shine_effect.h"
#include "engine/text/text.h"
#include "framework/utility/extensions.h"
#include "framework/utility/game_extensions.h"
#include "game/flow/front_end_manager.h"
#include "game/profile/player_profile.h"

namespace sandfin {

void UIRegionLevel::Describe(Type<UIRegionLevel>& type) {
  type.Field("_visualRect", &UIRegionLevel::_visualRect)
      .Field("_locked", &UIRegionLevel::_locked)
      .Field("_unlocked", &UIRegionLevel::_unlocked)
      .Field("_padlockLevel", &UIRegionLevel::_padlockLevel)
      .Field("_padlockFactoid", &UIRegionLevel::_padlockFactoid)
      .Field("_levelPanel", &UIRegionLevel::_levelPanel)
      .Field("_factoidPanel", &UIRegionLevel::_factoidPanel)
      .Field("_starsBg", &UIRegionLevel::_starsBg)
      .Field("_levelUnlockedText", &UIRegionLevel::_levelUnlockedText)
      .Field("_levelLockedText", &UIRegionLevel::_levelLockedText)
      .Field("_unlockedAnimation", &UIRegionLevel::_unlockedAnimation)
      .Field("_stars", &UIRegionLevel::_stars)
      .Field("_shineEffects", &UIRegionLevel::_shineEffects)
      .Field("_pfx", &UIRegionLevel::_pfx)
      .Handler("OnPressed", &UIRegionLevel::OnPressed);
}

void UIRegionLevel::Configure(eMapRegion region, int levelIndex, int displayLevel,
                              bool playUnlockedAnimation) {
  _pLevelIndex = levelIndex;
  _displayLevel = displayLevel;
  _isUnlocked = PlayerProfile::IsLevelUnlocked(region, levelIndex);
  _isComplete = PlayerProfile::IsLevelComplete(region, levelIndex);
  _isFactoid = FrontEndManager::IsFactoidLevel(region, levelIndex);
  // Say levels 0 and 1 of five are complete, 2 is unlocked and 3 is locked: 2 is current, as the
  // last one open. Level 4 is current too, as an incomplete last level, even while locked. Testing
  // for the last level first avoids asking about a level past the region's end.
  _isCurrent =
      !_isComplete && (PlayerProfile::IsLastLevel(region, levelIndex) ||
                       (_isUnlocked && !PlayerProfile::IsLevelUnlocked(region, levelIndex + 1)));

  ShowState(PlayerProfile::GetNumStarsForLevel(region, levelIndex));
  if (playUnlockedAnimation && _unlockedAnimation) _unlockedAnimation->Play();
  // Clears any earlier pulse before PulseIfNext adds one, so configuring again does not pile up
  // endless tweens.
  RestVisual();
  // A hidden button starts its pulse when it appears.
  if (IsActiveAndEnabled()) PulseIfNext(0);
}

void UIRegionLevel::ShowState(int stars) {
  Extensions::SetActiveIfChanged(_factoidPanel, _isFactoid);
  Extensions::SetActiveIfChanged(_levelPanel, !_isFactoid);
  for (const auto& part : {_locked, _padlockLevel, _padlockFactoid})
    Extensions::SetActiveIfChanged(part, !_isUnlocked);
  for (const auto& part : {_unlocked, _starsBg}) Extensions::SetActiveIfChanged(part, _isUnlocked);
  GameExtensions::SetTextIfChanged(_levelUnlockedText, ToText(_displayLevel));
  GameExtensions::SetTextIfChanged(_levelLockedText, ToText(_displayLevel));
  // Two stars switch on items 0 and 1 and switch off the rest.
  for (int i = 0; i < std::ssize(_stars); ++i) Extensions::SetActiveIfChanged(_stars[i], i < stars);
  for (const Ref<ShineEffect>& shine : _shineEffects) shine->SetEnabled(_isCurrent);
  Extensions::SetActiveIfChanged(_pfx, _isCurrent);
}

void UIRegionLevel::OnEnable() {
  const Ref<Transform> path = GetTransform().Parent();
  _childIndex = GetTransform().SiblingIndex();
  // Without a parent the count is still at least 1, so the division below is never by zero.
  _childCount = path ? path->ChildCount() : _childIndex + 1;
  if (!_visualRect) return;

  // The fourth of twelve children has 3 / 12 = 0.25, so its pop starts after 0.125 seconds and its
  // pulse after 0.25. The fraction stays below 1, so the last pop starts within half a second. Pop
  // and pulse may overlap, since one changes scale and the other rotation.
  const float along = static_cast<float>(_childIndex) / static_cast<float>(_childCount);
  _visualRect->SetLocalScale(Vec3(0.5F));
  Tweens::Scale(_visualRect, Vec3(1), 0.25F).SetDelay(along * 0.5F).SetEase(Ease::OutBounce);
  PulseIfNext(along);
}

void UIRegionLevel::OnDisable() {
  // Cut short, the clip would leave its padlock on an open level.
  if (_unlockedAnimation) _unlockedAnimation->Finish();
  RestVisual();
}

void UIRegionLevel::RestVisual() {
  if (!_visualRect) return;
  // The tweens go first, or they would write over the scale and rotation set below.
  Tweens::Kill(_visualRect);
  _visualRect->SetLocalScale(Vec3(1));
  _visualRect->SetLocalRotation(kNoRotation);
}

void UIRegionLevel::PulseIfNext(float delay) {
  // A locked last level is current and so shines, but must not rock as though it could be played.
  if (!_visualRect || !_isCurrent || !_isUnlocked) return;
  _visualRect->SetLocalRotation(kNoRotation);
  Tweens::PunchRotation(_visualRect, {0, 0, 12}, 3, /*vibrato=*/4)
      .SetLoops(Tween::kForever)
      .SetDelay(delay);
}

void UIRegionLevel::OnPressed() {
  // A click ends with its punch, by when Back may have hidden the path.
  if (_isUnlocked && Owner().IsActive()) {
    FrontEndManager::OnLevelSelected(_pLevelIndex, _displayLevel);
  }
}

void UIMapRegion::Describe(Type<UIMapRegion>& type) {
  type.Field("_region", &UIMapRegion::_region).Field("_levels", &UIMapRegion::_levels);
}

void UIMapRegion::Configure() {
  if (_levels.empty()) _levels = GetComponentsInChildren<UIRegionLevel>();
  int displayLevel = 0;
  for (int i = 0; i < std::ssize(_levels); ++i) {
    // Factoids do not advance the number. If index 2 is a factoid, indices 0 to 3 get 1, 2, 2, 3.
    // The profile is asked by index, and the display number is only for showing and for
    // OnLevelSelected.
    if (!FrontEndManager::IsFactoidLevel(_region, i)) ++displayLevel;
    const bool isNew = PlayerProfile::_pNewLevelUnlocked == std::pair(_region, i);
    _levels[i]->Configure(_region, i, displayLevel, isNew);
  }
}

}  // namespace sandfin
