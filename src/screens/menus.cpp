#include "game/flow/menus.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/picture_preparation.h"
#include "engine/scene/scenes.h"
#include "game/data/region_data.h"
#include "screens/comics/screen_comic.h"
#include "screens/cta/controller_cta.h"
#include "screens/front_end/level_overlays.h"
#include "screens/front_end/screen_loading.h"
#include "screens/front_end/screen_region.h"
#include "screens/front_end/screen_region_select.h"
#include "screens/shop/ui_shop_item.h"
#include "ui/buttons/tervane_button.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_flow.h"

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

namespace {

/// From a load's start until the scene behind the loading screen may open.
bool isHoldingScene = false;

}  // namespace

Task<> ShowLoading() {
  const auto loading = ScreenLoading::_pInstance();
  isHoldingScene = true;
  // At launch the splash screen has shown it already.
  if (!loading || loading->IsOpen()) co_return;
  // The last load's may still be going out over what it opened.
  co_await WaitWhile([&] { return loading && loading->IsExiting(); });
  if (!loading) co_return;
  Facades<ScreenFacade>::Instance()->ShowScreen(loading, /*doClearHistory=*/true,
                                                /*doAddCurrentScreenToHistory=*/false);
  // The scene stays under what was up until the screen covers it, which it does from its first
  // frame; only then does it go, so that no frame shows the world cleared.
  co_await WaitUntil([&] { return !loading || loading->IsOpen(); });
  co_await Scenes::Clear();
}

bool IsLoadingShowing() { return ScreenLoading::IsInstanceShowing(); }

bool IsHoldingScene() { return isHoldingScene && IsLoadingShowing(); }

Task<> EndLoading() {
  if (!std::exchange(isHoldingScene, false) || !IsLoadingShowing()) co_return;
  const Ref<ScreenLoading> loading = ScreenLoading::_pInstance();
  const Ref<ScreenFlow> flow = loading->_pScreenFlow();
  // The scene asks for what it opens with as its wait ends, in the next frame at the latest; a
  // pop-up that it asks for comes in under the loading screen too.
  co_await NextFrame();
  co_await EndOfFrame();
  co_await WaitWhile([] {
    const auto facade = Facades<ScreenFacade>::Instance();
    return facade && facade->_pIsAnyScreenTweening();
  });
  // Unless the next load has begun meanwhile, and the loading screen is its own again.
  if (isHoldingScene || !loading || !flow) co_return;
  if (flow->_pCurrentScreen() == Ref<ScreenBase>(loading)) loading->EndFlow();
}

bool PrepareShownScreens() {
  bool areReady = true;
  for (const Ref<Canvas>& canvas : std::vector(Canvas::All())) {
    if (canvas && canvas->IsRoot()) areReady &= PreparePictures(canvas->GetTransform());
  }
  return areReady;
}

bool PrepareFrontEndScreen(bool isRegionMap) {
  const Ref<ScreenBase> screen = isRegionMap ? Ref<ScreenBase>(ScreenRegion::_pInstance())
                                             : Ref<ScreenBase>(ScreenRegionSelect::_pInstance());
  return !screen || screen->PreparePictures();
}

void ShowRegionSelect() { ScreenBase::ShowOnMainFlow(ScreenRegionSelect::_pInstance()); }
void ShowRegionMap() { ScreenBase::ShowOnMainFlow(ScreenRegion::_pInstance()); }

void ConfigureRegionMap(eMapRegion region) {
  if (const auto map = ScreenRegion::_pInstance()) map->Configure(region);
}

void ShowLevelStart() {
  if (const auto popup = ScreenOverlayLevelStart::_pInstance()) ScreenBase::ShowPopupOverlay(popup);
}

void ShowFactoid(const LevelData& level) {
  if (const auto card = ScreenOverlayFactoid::_pInstance()) {
    card->ConfigureAndShow(level.GetFactoidTitleText(), level.GetFactoidText(), level.FactoidImage);
  }
}

Task<> PlayComic(Ref<SceneObject> comicTemplate, bool isLoadingNext) {
  const auto screen = ScreenComic::_pInstance();
  if (!screen) co_return;
  const bool isLeftUp = isLoadingNext && ScreenLoading::_pInstance();
  screen->ShowComic(comicTemplate, isLeftUp);
  // The screen before it may have to exit first.
  const Ref<ScreenFlow> flow = Facades<ScreenFacade>::Instance()->_pMainScreenFlow();
  co_await WaitWhile([&] { return screen && !screen->_pIsShowing() && flow->_pIsTransitioning(); });
  co_await WaitWhile(
      [&] { return screen && screen->_pIsShowing() && !(isLeftUp && screen->IsClosed()); });
}

bool IsComicShown() {
  const auto screen = ScreenComic::_pInstance();
  return screen && screen->_pIsShowing() && !screen->_pIsTweening();
}

Task<> ShowNextCallToAction() { return ControllerCTA::ShowNextCTAPopupScreen(); }

Task<> ShowCallToAction(std::string overlayName) {
  return ControllerCTA::ShowCTAPopupScreen(std::move(overlayName));
}

Event<>& OnShopItemSelected() { return UIShopItem::_OnItemSelected; }

}  // namespace sandfin::Menus
