/*
 * Runs the area select: an intro on the first showing, then the region bubbles and menu buttons.
 * OnPrepareShow brings the bubbles and the padlock up to date with the profile before they are
 * seen. ShowButtonsUnlessInIntro, called on show and on each frame, keeps bubbles and buttons
 * switched off while the intro plays. Switching a bubble on starts its pop, so this also decides
 * when the bubbles appear.
 */
#include "screens/front_end/screen_region_select.h"

#include "engine/animation/animation.h"
#include "engine/platform/application.h"
#include "framework/utility/extensions.h"
#include "game/flow/front_end_manager.h"
#include "game/flow/project_analytics.h"
#include "game/profile/player_profile.h"
#include "game/profile/upgrade_manager.h"
#include "screens/front_end/level_overlays.h"
#include "screens/front_end/ui_region_selector.h"
#include "services/localisation/tervane_localisation.h"
#include "ui/buttons/tervane_button.h"

namespace sandfin {

void ScreenRegionSelect::Describe(Type<ScreenRegionSelect>& type) {
  type.Base<ScreenBase>()
      .Field("_regions", &ScreenRegionSelect::_regions)
      .Field("_btnObjs", &ScreenRegionSelect::_btnObjs)
      .Required("_animation", &ScreenRegionSelect::_animation)
      .Field("_endlessModePadlock", &ScreenRegionSelect::_endlessModePadlock)
      .Field("_upgradeNotificationPip", &ScreenRegionSelect::_upgradeNotificationPip)
      .Field("_donateNotificationPip", &ScreenRegionSelect::_donateNotificationPip)
      .Required("_btnRegion", &ScreenRegionSelect::_btnRegion)
      .Required("_btnRegionFtueHand", &ScreenRegionSelect::_btnRegionFtueHand)
      .Handler("OnBtnEndlessMode", &ScreenRegionSelect::OnBtnEndlessMode)
      .Handler("OnBtnDonate", &ScreenRegionSelect::OnBtnDonate)
      .Handler("OnBtnUpgrade", &ScreenRegionSelect::OnBtnUpgrade)
      .Handler("OnBtnSocialShare", &ScreenRegionSelect::OnBtnSocialShare);
}

void ScreenRegionSelect::OnNewScreensRegistered() {
  ScreenBaseOf::OnNewScreensRegistered();
  FrontEndScreen::AddLayers(*this);
  UpgradeManager::_OnUpgraded.Unsubscribe(this);
  UpgradeManager::_OnUpgraded.Subscribe(this, &ScreenRegionSelect::OnUpgraded);
  _btnRegionFtueHand->SetActive(false);
}

void ScreenRegionSelect::OnShowScreen() {
  ScreenBaseOf::OnShowScreen();
  FrontEndScreen::SetTitle(Localise(AREA_SELECT_LOCAL_NODE));
  // Play has to come before ShowButtonsUnlessInIntro, which asks whether the animation is playing.
  // The other way round, the buttons would show for a moment and the bubbles would begin to pop
  // before the intro. The exchange sets the flag on the first showing, so later ones go straight
  // to the buttons.
  if (!std::exchange(_hasPlayedAnimation, true)) _animation->Play();
  ShowButtonsUnlessInIntro();
  OnUpgraded();
}

void ScreenRegionSelect::OnPrepareShow() {
  ScreenBaseOf::OnPrepareShow();
  // The bubbles must know whether they are unlocked before they are switched on, as the end of
  // their pop uses that to decide on a splash.
  for (const Ref<UIRegionSelector>& region : _regions) region->Configure();
  Extensions::SetActiveIfChanged(_endlessModePadlock, !PlayerProfile::IsPindrelModeUnlocked());
}

bool ScreenRegionSelect::PreparePictures() {
  bool areReady = ScreenBaseOf::PreparePictures();
  // Preparing sets a bubble's scale for a moment, which must not happen to bubbles that are on
  // view and may be popping in.
  if (_pIsShowing()) return areReady;
  // The bubbles pop in as they are switched on.
  for (const Ref<UIRegionSelector>& region : _regions) areReady &= region->PreparePictures();
  return areReady;
}

void ScreenRegionSelect::OnFrame() {
  ScreenBaseOf::OnFrame();
  ShowButtonsUnlessInIntro();
}

// Polled instead of being told when the intro ends; SetActiveIfChanged makes the repeated calls
// harmless to bubbles that are already on.
void ScreenRegionSelect::ShowButtonsUnlessInIntro() {
  const bool isShown = !_animation->IsPlaying();
  for (const auto& region : _regions) Extensions::SetActiveIfChanged(region->Owner(), isShown);
  for (const auto& button : _btnObjs) Extensions::SetActiveIfChanged(button, isShown);
}

void ScreenRegionSelect::OnBtnEndlessMode() {
  if (!IsOpen()) return;
  // The popup is reached only while the mode is locked, matching the padlock set in OnPrepareShow.
  if (PlayerProfile::IsPindrelModeUnlocked()) return FrontEndManager::PlayPindrel();
  ShowPopupOverlay(ScreenOverlayEndlessModeLocked::_pInstance());
}

void ScreenRegionSelect::OnBtnDonate() {
  Application::OpenUrl(Localised("Url_Donate_Android"));
  Extensions::SetActiveIfChanged(_donateNotificationPip, false);
  ProjectAnalytics::OnDonation(FrontEndManager::_pSelectedRegion);
}

}  // namespace sandfin
