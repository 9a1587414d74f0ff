/*
 * Brings up the screen facade, the services and the listed screens when no facade exists. The
 * facade is initialised and marked as finished before the services are made.
 */
#include "debug/helpers/play_from_game_scene.h"

#include "engine/scene/content.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {

void PlayFromGameScene::Describe(Type<PlayFromGameScene>& type) {
  type.Field("_screensToLoad", &PlayFromGameScene::_screensToLoad)
      .Field("_services", &PlayFromGameScene::_services);
}

void PlayFromGameScene::OnCreate() {
  if (Facades<ScreenFacade>::Instance()) return;
  const Ref<ScreenFacade> facade = Instantiate(Resources::Load<ScreenFacade>("ScreenFacade"));
  facade->Initialize();
  facade->State(InitializableState::Finished);
  if (_services) Instantiate(_services);

  facade->BeginRegisteringScreens();
  for (const ScreenLoaderInfo& info : _screensToLoad) {
    if (info.screenBase) facade->LoadScreenTemplate(info.screenBase);
  }
  facade->EndRegisteringScreens();
  // Screens are shown in a second pass, once registration has ended, so that the whole list is
  // loaded before the first one appears. Entries without a screen are passed over both times.
  for (const auto& [screen, isShown] : _screensToLoad) {
    if (screen && isShown) facade->ShowScreen(screen->Name());
  }
}

}  // namespace sandfin
