/*
 * Drives the upgrade shop, which switches between a list of slots and one page that is reused for
 * every upgrade. A tapped slot stores its type in _upgradeType, and the price, level labels and
 * speed extras are all worked out from that. RefreshPrice caches the cost and the maximum flag
 * that the buy button relies on, so a purchase is followed by a refresh. The same page is also run
 * through every slot ahead of showing to prepare its pictures, which leaves the last slot's
 * upgrade selected.
 */
#include "screens/shop/screen_overlay_upgrades.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/picture_preparation.h"
#include "engine/effects/feedback_player.h"
#include "engine/text/text.h"
#include "framework/utility/extensions.h"
#include "framework/utility/game_extensions.h"
#include "game/profile/player_profile.h"
#include "game/profile/upgrade_manager.h"
#include "screens/shop/upgrade_popups.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {
namespace {

/// The level of speed from which a boost breaks walls.
constexpr int kEnhancedBoostLevel = 3;
// Serves both as the opacity of a price that is out of reach and as the grey of levels not yet
// owned.
constexpr float kDimmed = 0.5F;

void ShowInfo(eUpgradeType type) {
  ScreenOverlayUpgradeInfo::_pInstance()->SetTextAndShow(UpgradeManager::GetInfoText(type));
}

}  // namespace

void ScreenOverlayUpgrades::Describe(Type<ScreenOverlayUpgrades>& type) {
  using Self = ScreenOverlayUpgrades;
  type.Base<ScreenBase>()
      .Field("_upgradeSelectPanel", &Self::_upgradeSelectPanel)
      .Field("_upgradePanel", &Self::_upgradePanel)
      .Field("_molluscsText", &Self::_molluscsText)
      .Field("_upgradeCostText", &Self::_upgradeCostText)
      .Field("_upgradeTypeText", &Self::_upgradeTypeText)
      .Field("_upgradeTypeImage", &Self::_upgradeTypeImage)
      .Field("_statsProgressImg", &Self::_statsProgressImg)
      .Field("_progressSprites", &Self::_progressSprites)
      .Field("_upgradeBtn", &Self::_upgradeBtn)
      .Field("_maxLevelPanel", &Self::_maxLevelPanel)
      .Field("_upgradeValueText", &Self::_upgradeValueText)
      .Field("_levelThreeHighlight", &Self::_levelThreeHighlight)
      .Field("_levelThreePip", &Self::_levelThreePip)
      .Field("_feedbackPlayer", &Self::_feedbackPlayer)
      .Field("_costCanvasGroup", &Self::_costCanvasGroup)
      .Field("_currentStatsRect", &Self::_currentStatsRect)
      .Field("_speedBoostPopupRect", &Self::_speedBoostPopupRect)
      .Field("_speedBoostPopupBtn", &Self::_speedBoostPopupBtn)
      .Handler("OnBtnUpgrade", &Self::OnBtnUpgrade)
      .Handler("OnBtnClose", &Self::OnBtnClose)
      .Handler("OnBtnInfo", &Self::OnBtnInfo)
      .Handler("OnBtnSpeedBoostPopup", &Self::OnBtnSpeedBoostPopup)
      .Handler("OnBtnCloseSpeedBoostPopup", &Self::OnBtnCloseSpeedBoostPopup);
}

void ScreenOverlayUpgrades::OnRegisterScreen() {
  PausingOverlay::OnRegisterScreen();
  // Slots that are switched off must be found too, since they supply the upgrades whose pages are
  // prepared.
  _slots = GetComponentsInChildren<UIUpgradeSelectSlot>(/*includeInactive=*/true);
}

bool ScreenOverlayUpgrades::PreparePictures() {
  bool areReady = PausingOverlay::PreparePictures();
  // Walking through the pages changes the selected upgrade, which must not happen under the
  // player's eyes.
  if (_pIsShowing()) return areReady;
  // The &= does not short-circuit, so every page is started even if an earlier one is not ready.
  // The sandfin:: prefix is needed because the member of the same name hides the free function.
  ForEachUpgradePage([&] { areReady &= sandfin::PreparePictures(_upgradePanel->GetTransform()); });
  return areReady;
}

void ScreenOverlayUpgrades::ReleasePictures() {
  PausingOverlay::ReleasePictures();
  // Every upgrade's page was readied, and at most one was shown.
  ForEachUpgradePage([&] { sandfin::ReleasePictures(_upgradePanel->GetTransform()); });
}

void ScreenOverlayUpgrades::ForEachUpgradePage(const std::function<void()>& visit) {
  if (!_upgradePanel) return;
  // The page is switched off until a tap, and then shows that upgrade's icon and levels.
  for (const Ref<UIUpgradeSelectSlot>& slot : _slots) {
    // This sets _upgradeType, which RefreshLevels reads, so it has to come first. RefreshLevels is
    // called directly because Refresh stops while the page is switched off.
    ShowUpgrade(slot->_pUpgradeType());
    RefreshLevels();
    visit();
  }
}

void ScreenOverlayUpgrades::OnPrepareShow() {
  PausingOverlay::OnPrepareShow();
  // Opens on the list whatever page was left from last time. With the page off, the Refresh below
  // updates only the mollusc count.
  ShowList(true);
  Extensions::SetActiveIfChanged(_speedBoostPopupRect, false);
  Refresh();
}

void ScreenOverlayUpgrades::ShowList(bool isListShown) {
  Extensions::SetActiveIfChanged(_upgradeSelectPanel, isListShown);
  Extensions::SetActiveIfChanged(_upgradePanel, !isListShown);
}

void ScreenOverlayUpgrades::OnUpgradeSelected(eUpgradeType type) {
  // The page must be active before Refresh, which otherwise skips the price and the levels.
  ShowList(false);
  ShowUpgrade(type);
  Refresh();
}

void ScreenOverlayUpgrades::ShowUpgrade(eUpgradeType type) {
  _upgradeType = type;
  GameExtensions::SetTextIfChanged(_upgradeTypeText, UpgradeManager::GetNameText(type));
  if (_upgradeTypeImage) _upgradeTypeImage->SetSprite(UpgradeManager::GetUpgradeIcon(type));
  // The button for the speed note belongs to the speed upgrade alone, though all upgrades share
  // the page.
  if (_speedBoostPopupBtn) _speedBoostPopupBtn->SetEnabled(IsSpeed());
}

int ScreenOverlayUpgrades::OwnedLevel() const {
  // An upgrade without a stored level counts as level 0.
  return PlayerProfile::TryGetUpgradeLevel(_upgradeType).value_or(0);
}

void ScreenOverlayUpgrades::Refresh() {
  GameExtensions::SetTextIfChanged(_molluscsText, ToText(PlayerProfile::GetMolluscsAmount()));
  // The price and levels matter only on the page, while the mollusc count above is updated in both
  // views.
  if (!_upgradePanel || !_upgradePanel->IsActiveSelf()) return;
  RefreshPrice();
  RefreshLevels();
}

void ScreenOverlayUpgrades::RefreshPrice() {
  _isMaxLevel = UpgradeManager::IsMaxLevel(_upgradeType);
  _upgradeCost = UpgradeManager::GetUpgradeCost(_upgradeType);
  // Having exactly the price is enough: 50 molluscs buy an upgrade that costs 50.
  _canUpgrade = PlayerProfile::GetMolluscsAmount() >= _upgradeCost;

  GameExtensions::SetTextIfChanged(_upgradeCostText, ToText(_upgradeCost));
  Extensions::SetActiveIfChanged(_maxLevelPanel, _isMaxLevel);
  if (_costCanvasGroup) _costCanvasGroup->alpha = _canUpgrade ? 1 : kDimmed;
  if (_upgradeBtn) _upgradeBtn->SetInteractable(!_isMaxLevel && _canUpgrade);
}

void ScreenOverlayUpgrades::RefreshLevels() {
  const int owned = OwnedLevel();
  if (_statsProgressImg && !_progressSprites.empty()) {
    // With six sprites the last index is 5, so an owned level of 7 still shows sprite 5 rather
    // than reading past the end.
    const auto last = static_cast<int>(_progressSprites.size()) - 1;
    _statsProgressImg->SetSprite(_progressSprites[std::min(owned, last)]);
  }
  Extensions::SetActiveIfChanged(_levelThreeHighlight, IsSpeed());
  // Points to the third level of speed until it is owned, so it shows at levels 0 to 2.
  Extensions::SetActiveIfChanged(_levelThreePip, IsSpeed() && owned < kEnhancedBoostLevel);

  const UpgradeData* data = UpgradeManager::GetUpgradeData(_upgradeType);
  if (!data) return;
  // Levels count from 1 but both lists from 0, hence the level - 1. With five labels and four
  // levels of data, the fifth label is blanked, so no text remains from another upgrade.
  for (int level = 1; level <= std::ssize(_upgradeValueText); ++level) {
    const Ref<Text> label = _upgradeValueText[level - 1];
    if (!label) continue;
    label->SetText(level <= std::ssize(data->Levels) ? data->Levels[level - 1].DisplayStr : "");
    // At speed level 1, labels 1 and 3 are lit and label 2 is grey, because the third stands out
    // as a goal. For other upgrades at level 1 only the first is lit.
    const bool isLit = level <= owned || (IsSpeed() && level == kEnhancedBoostLevel);
    label->color = isLit ? kWhite : Color(kDimmed, kDimmed, kDimmed, 1);
  }
}

void ScreenOverlayUpgrades::OnBtnUpgrade() {
  if (_isMaxLevel) return;
  // Charges the cost that RefreshPrice last stored, before the level rises and Refresh replaces it
  // with the next price.
  PlayerProfile::DeductMolluscs(_upgradeCost, "upgrade", ToText(_upgradeType));
  UpgradeManager::IncreaseUpgradeLevel(_upgradeType);
  Refresh();
  TervaneAudio::PlaySFX("UPGRADE");
  // Tests for equality, so the popup greets the step from 2 to 3 and stays away when 4 is bought.
  if (IsSpeed() && OwnedLevel() == kEnhancedBoostLevel) {
    ShowPopupOverlay(ScreenOverlayEnhancedSpeedBoost::_pInstance());
    TervaneAudio::PlaySFX("UNLOCK_BOOST");
  }
  if (_feedbackPlayer) _feedbackPlayer->Play();
}

void ScreenOverlayUpgrades::OnBtnClose() {
  // On the page the list is inactive, so the first press returns to it and the next one ends the
  // flow.
  if (_upgradeSelectPanel && !_upgradeSelectPanel->IsActiveSelf()) return ShowList(true);
  TryEndFlow();
}

void ScreenOverlayUpgrades::OnBtnInfo() { ShowInfo(_upgradeType); }

void ScreenOverlayUpgrades::OnBtnSpeedBoostPopup() {
  if (!_speedBoostPopupRect) return;
  // Moves the button under the popup, so it is shown and hidden together with the note.
  if (_speedBoostPopupBtn) _speedBoostPopupBtn->GetTransform().SetParent(_speedBoostPopupRect);
  Extensions::SetActiveIfChanged(_speedBoostPopupRect, true);
  Extensions::SetActiveIfChanged(_levelThreePip, false);
}

void ScreenOverlayUpgrades::OnBtnCloseSpeedBoostPopup() {
  if (!_speedBoostPopupRect) return;
  if (_currentStatsRect) {
    // The button has to leave the popup before that is switched off, or it would vanish with it.
    if (_speedBoostPopupBtn) _speedBoostPopupBtn->GetTransform().SetParent(_currentStatsRect);
    if (_levelThreeHighlight) _levelThreeHighlight->GetTransform().SetParent(_currentStatsRect);
  }
  Extensions::SetActiveIfChanged(_speedBoostPopupRect, false);
  // Opening the note hid the pip. This works it out again, so it returns while the third level is
  // not owned.
  Refresh();
}

void UIUpgradeSelectSlot::Describe(Type<UIUpgradeSelectSlot>& type) {
  type.Field("_upgradeType", &UIUpgradeSelectSlot::_upgradeType)
      .Field("_maxed", &UIUpgradeSelectSlot::_maxed)
      .Field("_notificationPip", &UIUpgradeSelectSlot::_notificationPip)
      .Handler("OnPressed", &UIUpgradeSelectSlot::OnPressed)
      .Handler("OnInfoBtnPressed", &UIUpgradeSelectSlot::OnInfoBtnPressed);
}

// The badges are worked out only when the slot is enabled, not every frame, so they keep their
// state while it stays on.
void UIUpgradeSelectSlot::OnEnable() {
  Extensions::SetActiveIfChanged(_maxed, UpgradeManager::IsMaxLevel(_upgradeType));
  Extensions::SetActiveIfChanged(_notificationPip,
                                 UpgradeManager::IsUpgradeAvailable(_upgradeType));
}

void UIUpgradeSelectSlot::OnPressed() {
  ScreenOverlayUpgrades::_pInstance()->OnUpgradeSelected(_upgradeType);
  // Hidden once the player has looked. The next OnEnable brings it back if the upgrade is still
  // available.
  Extensions::SetActiveIfChanged(_notificationPip, false);
}

void UIUpgradeSelectSlot::OnInfoBtnPressed() { ShowInfo(_upgradeType); }

}  // namespace sandfin
