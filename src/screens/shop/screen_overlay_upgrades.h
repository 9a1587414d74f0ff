#pragma once

#include "game/data/global_defines.h"
#include "screens/pausing_overlay.h"

namespace sandfin {

class Button;
class FeedbackPlayer;
class Image;
class Sprite;
class Text;
class UIUpgradeSelectSlot;

/// Sells the four upgrades level by level: a list of them, and a page for the one that is picked.
/// Before it shows, the page takes each upgrade of the list in turn, so that a tap shows it drawn.
class ScreenOverlayUpgrades : public PausingOverlay<ScreenOverlayUpgrades> {
 public:
  static void Describe(Type<ScreenOverlayUpgrades>& type);

  void OnUpgradeSelected(eUpgradeType type);
  void OnBtnUpgrade();
  bool PreparePictures() override;
  void ReleasePictures() override;

  /// Goes back to the list, and from there out.
  void OnBtnClose();
  void OnBtnInfo();

  // The note on what the third level of speed unlocks.
  void OnBtnSpeedBoostPopup();
  void OnBtnCloseSpeedBoostPopup();

 private:
  void OnRegisterScreen() override;
  void OnPrepareShow() override;
  void ShowList(bool isListShown);
  void ShowUpgrade(eUpgradeType type);
  /// Shows each upgrade on the page in turn, calling back with each.
  void ForEachUpgradePage(const std::function<void()>& visit);
  void Refresh();
  void RefreshPrice();
  void RefreshLevels();
  int OwnedLevel() const;
  bool IsSpeed() const { return _upgradeType == eUpgradeType::MOVEMENT_SPEED; }

  Ref<SceneObject> _upgradeSelectPanel;
  Ref<SceneObject> _upgradePanel;
  Ref<Text> _molluscsText;
  Ref<Text> _upgradeCostText;
  Ref<Text> _upgradeTypeText;
  Ref<Image> _upgradeTypeImage;
  Ref<Image> _statsProgressImg;
  std::vector<std::shared_ptr<Sprite>> _progressSprites;  ///< By owned level, from 0.
  Ref<Button> _upgradeBtn;
  Ref<SceneObject> _maxLevelPanel;
  std::vector<Ref<Text>> _upgradeValueText;  ///< One for each level.
  Ref<SceneObject> _levelThreeHighlight;
  Ref<SceneObject> _levelThreePip;
  Ref<FeedbackPlayer> _feedbackPlayer;
  Ref<CanvasGroup> _costCanvasGroup;
  Ref<RectTransform> _currentStatsRect;
  Ref<RectTransform> _speedBoostPopupRect;
  Ref<Button> _speedBoostPopupBtn;
  std::vector<Ref<UIUpgradeSelectSlot>> _slots;

  eUpgradeType _upgradeType = eUpgradeType::EXTRA_LIFE;
  bool _canUpgrade = false;
  int _upgradeCost = 0;
  bool _isMaxLevel = false;
};

/// One upgrade in the list.
class UIUpgradeSelectSlot : public Component {
 public:
  static void Describe(Type<UIUpgradeSelectSlot>& type);

  void OnPressed();
  void OnInfoBtnPressed();
  eUpgradeType _pUpgradeType() const { return _upgradeType; }

 private:
  void OnEnable() override;

  eUpgradeType _upgradeType = eUpgradeType::EXTRA_LIFE;
  Ref<SceneObject> _maxed;
  Ref<SceneObject> _notificationPip;  ///< Shown while the next level is affordable.
};

}  // namespace sandfin
