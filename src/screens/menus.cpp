#include "game/flow/menus.h"

namespace sandfin::Menus {

bool HasScreens() { return true; }
Ref<Camera> UiCamera() { return nullptr; }
void ShowNoScreen() {}
void RestoreButtons() {}
Task<> ShowLoading() { return {}; }
bool IsLoadingShowing() { return false; }
void EndLoading() {}
void ShowRegionSelect() {}
void ConfigureRegionMap(eMapRegion) {}
void ShowRegionMap() {}
void ShowLevelStart() {}
void ShowFactoid(const LevelData&) {}
Task<> PlayComic(Ref<SceneObject>) { return {}; }
Task<> ShowNextCallToAction() { return {}; }
Task<> ShowCallToAction(std::string) { return {}; }

Event<>& OnShopItemSelected() {
  static Event<> event;
  return event;
}

}  // namespace sandfin::Menus
