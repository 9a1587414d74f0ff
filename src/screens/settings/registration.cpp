/*
 * Registers the settings and credits overlays, then the menu button components, each group through
 * one RegisterTypes call.
 */
#include "screens/registration.h"

#include "screens/settings/menu_buttons.h"
#include "screens/settings/screen_overlay_settings.h"

namespace sandfin {

void RegisterSettings() {
  RegisterTypes<ScreenOverlaySettings, ScreenOverlayCredits>();
  RegisterTypes<BtnShop, BtnSettings, BtnFishCollection, BtnBack, ButtonShaker>();
}

}  // namespace sandfin
