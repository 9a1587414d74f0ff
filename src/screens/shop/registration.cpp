/*
 * Registers the shop overlay with its items and page snapping, then the upgrades overlay with its
 * list slots and the two popups it opens.
 */
#include "screens/registration.h"

#include "screens/shop/screen_overlay_shop.h"
#include "screens/shop/screen_overlay_upgrades.h"
#include "screens/shop/scroll_snap.h"
#include "screens/shop/ui_shop_item.h"
#include "screens/shop/upgrade_popups.h"

namespace sandfin {

void RegisterShop() {
  RegisterTypes<ScreenOverlayShop, UIShopItem, ScrollSnap>();
  RegisterTypes<ScreenOverlayUpgrades, UIUpgradeSelectSlot, ScreenOverlayUpgradeInfo,
                ScreenOverlayEnhancedSpeedBoost>();
}

}  // namespace sandfin
