#pragma once

#include "screens/front_end/front_end_screen.h"
#include "ui/buttons/button_guide.h"

namespace sandfin {

class Animation;
class UIRegionSelector;

/// The area select: a bubble for each region, and the ways to the endless mode and the menus.
class ScreenRegionSelect : public ScreenBaseOf<ScreenRegionSelect> {
 public:
  static constexpr const char* AREA_SELECT_LOCAL_NODE = "SCREEN_REGION_AREA_SELECT";

  static void Describe(Type<ScreenRegionSelect>& type);

  void OnNewScreensRegistered() override;
  bool PreparePictures() override;
  void OnBtnEndlessMode();
  void OnBtnDonate();
  void OnBtnUpgrade() { FrontEndScreen::ShowUpgrades(); }
  void OnBtnSocialShare() {}

  /// Between these, only the first region can be pressed.
  void OnFtueStart() { _guide.Start(_btnRegion, _btnRegionFtueHand); }
  void OnFtueComplete() { _guide.Complete(_btnRegionFtueHand); }

 private:
  void OnPrepareShow() override;
  void OnShowScreen() override;
  void OnFrame() override;
  void OnUpgraded() { FrontEndScreen::RefreshUpgradePip(_upgradeNotificationPip); }
  void ShowButtonsUnlessInIntro();

  std::vector<Ref<UIRegionSelector>> _regions;
  std::vector<Ref<SceneObject>> _btnObjs;
  Ref<Animation> _animation;  ///< The intro, which plays once a run.
  Ref<SceneObject> _endlessModePadlock;
  Ref<SceneObject> _upgradeNotificationPip;
  Ref<SceneObject> _donateNotificationPip;
  Ref<TervaneButton> _btnRegion;
  Ref<SceneObject> _btnRegionFtueHand;

  bool _hasPlayedAnimation = false;
  ButtonGuide _guide;
};

}  // namespace sandfin
