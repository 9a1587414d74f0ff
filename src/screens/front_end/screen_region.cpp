/*
 * Shows one region's map and lets the player go back from it. Configure must run before the screen
 * is shown, because it stores the region and clip name that OnPrepareShow and OnShowScreen use.
 * The clip plays forwards to bring the map in, and OnFrame keeps the content hidden for as long as
 * it moves. GoBack plays the same clip in reverse, and only then ends the screen and tells
 * FrontEndManager.
 */
#include "screens/front_end/screen_region.h"

#include "engine/animation/animation.h"
#include "framework/utility/extensions.h"
#include "game/data/game_data.h"
#include "game/flow/front_end_manager.h"
#include "game/profile/player_profile.h"
#include "game/profile/upgrade_manager.h"
#include "screens/front_end/ui_region_level.h"
#include "screens/settings/menu_buttons.h"
#include "screens/widgets/screen_animation.h"
#include "ui/buttons/tervane_button.h"

namespace sandfin {

const std::map<eMapRegion, std::string> ScreenRegion::ANIM_CLIP_NAME = {
    {eMapRegion::REGION_1, "ScreenRegion1"},
    {eMapRegion::REGION_2, "ScreenRegion2"},
    {eMapRegion::REGION_3, "ScreenRegion3"},
};

void ScreenRegion::Describe(Type<ScreenRegion>& type) {
  type.Base<ScreenBase>()
      .Field("_mapAnimation", &ScreenRegion::_mapAnimation)
      .Field("_btnBack", &ScreenRegion::_btnBack)
      .Field("_content", &ScreenRegion::_content)
      .Field("_upgradeNotificationPip", &ScreenRegion::_upgradeNotificationPip)
      .Field("_btnLevel", &ScreenRegion::_btnLevel)
      .Field("_btnLevelFtueHand", &ScreenRegion::_btnLevelFtueHand)
      .Handler("OnBtnUpgrade", &ScreenRegion::OnBtnUpgrade);
}

void ScreenRegion::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  _regions = GetComponentsInChildren<UIMapRegion>(/*includeInactive=*/true);
  if (!_btnBack) return;
  _btnBack->_OnPressed = [screen = Ref(this)] {
    // The handler can be called after the screen has gone or while it is not open, and does
    // nothing in either case.
    if (screen && screen->IsOpen()) screen->GoBack();
  };
}

void ScreenRegion::OnNewScreensRegistered() {
  ScreenBaseOf::OnNewScreensRegistered();
  FrontEndScreen::AddLayers(*this);
  // Unsubscribing first leaves one subscription, however often this runs.
  UpgradeManager::_OnUpgraded.Unsubscribe(this);
  UpgradeManager::_OnUpgraded.Subscribe(this, &ScreenRegion::OnUpgraded);
}

void ScreenRegion::Configure(eMapRegion selectedRegion) {
  _selectedRegion = selectedRegion;
  // A region without a clip, such as UNDEFINED, is looked up with find so that it cannot throw.
  const auto clip = ANIM_CLIP_NAME.find(selectedRegion);
  _animationClipName = clip == ANIM_CLIP_NAME.end() ? "" : clip->second;
  for (const Ref<UIMapRegion>& region : _regions) region->Configure();
  // Cleared only after the loop, since UIMapRegion::Configure compares each level with this mark
  // to choose which one plays its unlock clip. The index -1 matches no level, as they count from
  // 0.
  PlayerProfile::_pNewLevelUnlocked = {eMapRegion::UNDEFINED, -1};
}

void ScreenRegion::OnShowScreen() {
  ScreenBaseOf::OnShowScreen();
  _isGoingBack = false;
  if (const auto region = GameData::Current().GetRegionData(_selectedRegion)) {
    FrontEndScreen::SetTitle(region->GetRegionNameText());
  }
  Extensions::SetActiveIfChanged(_content, false);
  OnUpgraded();
}

void ScreenRegion::OnPrepareShow() {
  ScreenBaseOf::OnPrepareShow();
  // The clip that it shows with begins by showing the selected region's sea alone, which a clip
  // on an object that is switched off shows only when asked.
  PlayClipFrom(_mapAnimation, _animationClipName, 1, 0);
  if (_mapAnimation) _mapAnimation->Sample();
  ShowPathOf(_selectedRegion);
}

void ScreenRegion::OnFrame() {
  ScreenBaseOf::OnFrame();
  Extensions::SetActiveIfChanged(_content, !IsMapMoving());
}

void ScreenRegion::ShowPathOf(eMapRegion region) {
  for (const Ref<UIMapRegion>& path : _regions) path->Owner().SetActive(path->_pRegion() == region);
}

bool ScreenRegion::IsMapMoving() const { return _mapAnimation && _mapAnimation->IsPlaying(); }

Routine ScreenRegion::GoBack() {
  if (std::exchange(_isGoingBack, true)) co_return;
  // No path belongs to UNDEFINED unless set up so, which hides the buttons before the map moves
  // away.
  ShowPathOf(eMapRegion::UNDEFINED);
  // Starts at the clip's end, one second in, and runs backwards at one and a half times the speed,
  // so leaving takes about 0.67 seconds.
  PlayClipFrom(_mapAnimation, _animationClipName, -1.5F, 1);
  // Ending the flow before the map is at rest would cut the clip off. With no animation there is
  // nothing to wait for.
  co_await WaitWhile([this] { return IsMapMoving(); });
  EndFlow();
  FrontEndManager::OnExitRegion();
}

}  // namespace sandfin
