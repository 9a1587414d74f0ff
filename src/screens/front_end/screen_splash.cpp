/*
 * Shows the logos, then the Play button, and hands over to the loading screen when it is pressed.
 * OfferPlay holds the button back until everything that follows a press is ready. Meanwhile
 * ShowSplashScreen keeps the start-up waiting until the splash has gone.
 */
#include "screens/front_end/screen_splash.h"

#include "engine/render/warm_up.h"
#include "framework/utility/extensions.h"
#include "screens/front_end/screen_loading.h"
#include "services/audio/tervane_audio.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {

void ScreenSplash::Describe(Type<ScreenSplash>& type) {
  type.Base<ScreenBase>()
      .Field("_showPlayButtonDelay", &ScreenSplash::_showPlayButtonDelay)
      .Field("_playBtn", &ScreenSplash::_playBtn)
      .Field("_logosAndCopyright", &ScreenSplash::_logosAndCopyright)
      .Handler("OnBtnPlay", &ScreenSplash::OnBtnPlay);
}

void ScreenSplash::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  ShowPlayButton(false);
}

void ScreenSplash::OnShowScreen() {
  ScreenBaseOf::OnShowScreen();
  OfferPlay();
}

Routine ScreenSplash::OfferPlay() {
  // OnBtnPlay shows the loading screen, so that must exist before Play is offered. The delay
  // counts from then, and warm-up can hold the button back further.
  co_await WaitUntil([] { return !!ScreenLoading::_pInstance(); });
  co_await Delay(_showPlayButtonDelay);
  co_await WaitUntil(WarmUp::IsDone);
  TervaneAudio::PlayMusic("MUSIC_FRONTEND", 1);
  ShowPlayButton(true);
}

void ScreenSplash::ShowPlayButton(bool isShown) {
  Extensions::SetActiveIfChanged(_playBtn, isShown);
  Extensions::SetActiveIfChanged(_logosAndCopyright, !isShown);
}

void ScreenSplash::OnBtnPlay() {
  // A press that does not end the splash must not bring up the loading screen either.
  if (!TryEndFlow()) return;
  Facades<ScreenFacade>::Instance()->ShowScreen(ScreenLoading::_pInstance());
}

Task<> ShowSplashScreen::Initialize() {
  co_await WaitWhile([] {
    const auto splash = ScreenSplash::_pInstance();
    // Awaiting pictures counts as present; otherwise the wait could end before the splash had
    // appeared. With no splash instance the start-up goes on at once.
    return splash && (splash->_pIsShowing() || splash->IsAwaitingPictures());
  });
}

}  // namespace sandfin
