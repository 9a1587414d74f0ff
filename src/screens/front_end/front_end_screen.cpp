/*
 * Gives the front-end screens shared shortcuts to the header, the effects layer and the upgrades
 * pop-up, each reached through its `_pInstance`, so that the screens need not know them.
 */
#include "screens/front_end/front_end_screen.h"

#include "framework/utility/extensions.h"
#include "game/profile/upgrade_manager.h"
#include "screens/front_end/screen_layer_front_end_header.h"
#include "screens/hud/screen_layer_effects.h"
#include "screens/shop/screen_overlay_upgrades.h"

namespace sandfin {

namespace FrontEndScreen {

void AddLayers(ScreenBase& screen) {
  screen.AddLayer(ScreenLayerFrontEndHeader::_pInstance());
  screen.AddLayer(ScreenLayerEffects::_pInstance());
}

void SetTitle(const std::string& title) {
  // With no header instance, the title is dropped and not kept for later.
  if (const auto header = ScreenLayerFrontEndHeader::_pInstance()) header->_pTitle(title);
}

void ShowUpgrades() { ScreenBase::ShowPopupOverlay(ScreenOverlayUpgrades::_pInstance()); }

void RefreshUpgradePip(Ref<SceneObject> pip) {
  Extensions::SetActiveIfChanged(pip, UpgradeManager::IsAnyUpgradeAvailable());
}

}  // namespace FrontEndScreen
}  // namespace sandfin
