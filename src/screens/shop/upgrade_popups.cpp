/*
 * Binds two shop popups to their content, and lets the info popup be filled and opened in one
 * call.
 */
#include "screens/shop/upgrade_popups.h"

#include "engine/text/text.h"
#include "framework/utility/game_extensions.h"

namespace sandfin {

void ScreenOverlayUpgradeInfo::Describe(Type<ScreenOverlayUpgradeInfo>& type) {
  type.Base<ScreenBase>()
      .Field("_infoText", &ScreenOverlayUpgradeInfo::_infoText)
      .Handler("OnBtnClose", &ScreenOverlayUpgradeInfo::OnBtnClose);
}

void ScreenOverlayUpgradeInfo::SetTextAndShow(const std::string& text) {
  GameExtensions::SetTextIfChanged(_infoText, text);
  // A popup that is already up just changes its text, and isn't opened a second time.
  if (!_pIsShowing()) ShowPopupOverlay(this);
}

void ScreenOverlayEnhancedSpeedBoost::Describe(Type<ScreenOverlayEnhancedSpeedBoost>& type) {
  type.Base<ScreenBase>().Handler("OnBtnClose", &ScreenOverlayEnhancedSpeedBoost::OnBtnClose);
}

}  // namespace sandfin
