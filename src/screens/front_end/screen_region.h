#pragma once

#include <map>

#include "game/data/global_defines.h"
#include "screens/front_end/front_end_screen.h"
#include "ui/buttons/button_guide.h"

namespace sandfin {

class Animation;
class BtnBack;
class UIMapRegion;

/// The map of the selected region, with its path of levels.
class ScreenRegion : public ScreenBaseOf<ScreenRegion> {
 public:
  /// The clip that brings each region's map in. It lasts a second, and is also played backwards.
  static const std::map<eMapRegion, std::string> ANIM_CLIP_NAME;

  static void Describe(Type<ScreenRegion>& type);

  /// Refreshes every region's buttons, which uses up the profile's mark of a new level.
  void Configure(eMapRegion selectedRegion);
  void OnNewScreensRegistered() override;
  void OnBtnUpgrade() { FrontEndScreen::ShowUpgrades(); }

  /// Between these, only the first level can be pressed.
  void OnFtueStart() { _guide.Start(_btnLevel, _btnLevelFtueHand); }
  void OnFtueComplete() { _guide.Complete(_btnLevelFtueHand); }

 private:
  void OnRegisterScreen() override;
  void OnPrepareShow() override;
  void OnShowScreen() override;
  void OnFrame() override;
  void OnUpgraded() { FrontEndScreen::RefreshUpgradePip(_upgradeNotificationPip); }
  void ShowPathOf(eMapRegion region);
  bool IsMapMoving() const;
  Routine GoBack();

  Ref<Animation> _mapAnimation;
  Ref<BtnBack> _btnBack;
  Ref<SceneObject> _content;  ///< Shown while the map is at rest.
  Ref<SceneObject> _upgradeNotificationPip;
  Ref<TervaneButton> _btnLevel;
  Ref<SceneObject> _btnLevelFtueHand;

  std::vector<Ref<UIMapRegion>> _regions;
  eMapRegion _selectedRegion = eMapRegion::UNDEFINED;
  std::string _animationClipName;
  bool _isGoingBack = false;
  ButtonGuide _guide;
};

}  // namespace sandfin
