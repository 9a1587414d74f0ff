/*
 * Shows the call-to-action pop-ups one after another and lets the caller wait for each to close.
 * Initialize loads the saved flag and shuffles the names, and ShowNextCTAPopupScreen takes the
 * next name and passes it to ShowCTAPopupScreen. The lists are static, so the static methods work
 * without an instance.
 */
#include "screens/cta/controller_cta.h"

#include "framework/save/tervane_save_data.h"
#include "framework/utility/collection_extensions.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {

void ControllerCTA::ListSaveFields(SaveFields& fields) {
  fields.Add("CcTaHdIaL", _hasDoneInitialAppLaunch);
}

Task<> ControllerCTA::Initialize() {
  co_await SaveableExtensions::Load(this, 0);
  _ctaScreens = {"ScreenOverlayCTAInstagram", "ScreenOverlayCTAOrrinth", "ScreenOverlayCTADunvey",
                 "ScreenOverlayCTANewsletter", "ScreenOverlayCTAMarivel"};
  Extensions::Shuffle(_ctaScreens);
  _ctaScreensToShow.clear();
  // Tested before it is set, so the first launch shows no pop-up.
  if (_hasDoneInitialAppLaunch) co_await ShowNextCTAPopupScreen();
  _hasDoneInitialAppLaunch = true;
}

void ControllerCTA::OnDestroy() {
  _ctaScreens.clear();
  _ctaScreensToShow.clear();
}

Task<> ControllerCTA::ShowNextCTAPopupScreen() {
  // A new pass repeats the same shuffled order: with five names, the sixth call shows the first
  // one again.
  if (_ctaScreensToShow.empty()) _ctaScreensToShow.assign(_ctaScreens.begin(), _ctaScreens.end());
  if (_ctaScreensToShow.empty()) return {};
  std::string screenName = std::move(_ctaScreensToShow.front());
  _ctaScreensToShow.pop_front();
  return ShowCTAPopupScreen(std::move(screenName));
}

Task<> ControllerCTA::ShowCTAPopupScreen(std::string screenName) {
  const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
  const Ref<ScreenBase> screen = facade ? facade->FindScreen(screenName) : nullptr;
  if (!screen) co_return;
  facade->ShowPopupOverlay(screen);
  // A pop-up that still waits for its pictures is not showing yet, so testing `_pIsShowing` alone
  // could end the wait before it appears.
  co_await WaitWhile(
      [screen] { return screen && (screen->_pIsShowing() || screen->IsAwaitingPictures()); });
}

}  // namespace sandfin
