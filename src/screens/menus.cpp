#include "game/flow/menus.h"

#include "screens/cta/controller_cta.h"
#include "screens/shop/ui_shop_item.h"
#include "ui/buttons/tervane_button.h"
#include "ui/screens/screen_facade.h"

namespace sandfin::Menus {

bool HasScreens() { return !!Facades<ScreenFacade>::Instance(); }

Ref<Camera> UiCamera() {
  const auto facade = Facades<ScreenFacade>::Instance();
  return facade ? facade->_pMainUICamera() : nullptr;
}

void ShowNoScreen() {
  if (const auto facade = Facades<ScreenFacade>::Instance()) facade->ShowNoScreen();
}

void RestoreButtons() { TervaneButton::RestoreAll(); }

Task<> ShowLoading() { return {}; }
bool IsLoadingShowing() { return false; }
void EndLoading() {}
void ShowRegionSelect() {}
void ConfigureRegionMap(eMapRegion) {}
void ShowRegionMap() {}
void ShowLevelStart() {}
void ShowFactoid(const LevelData&) {}
Task<> PlayComic(Ref<SceneObject>) { return {}; }
Task<> ShowNextCallToAction() { return ControllerCTA::ShowNextCTAPopupScreen(); }

Task<> ShowCallToAction(std::string overlayName) {
  return ControllerCTA::ShowCTAPopupScreen(std::move(overlayName));
}

Event<>& OnShopItemSelected() { return UIShopItem::_OnItemSelected; }

}  // namespace sandfin::Menus
