#pragma once

#include "framework/startup/initialization_object.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

/// The first screen of a run: the logos, and then the Play button.
class ScreenSplash : public ScreenBaseOf<ScreenSplash> {
 public:
  static void Describe(Type<ScreenSplash>& type);

  void OnBtnPlay();

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  Routine OfferPlay();
  void ShowPlayButton(bool isShown);

  float _showPlayButtonDelay = 0;
  Ref<SceneObject> _playBtn;
  Ref<SceneObject> _logosAndCopyright;
};

/// Holds the rest of the start-up until the splash screen has gone.
class ShowSplashScreen : public InitializationObject {
 public:
  Task<> Initialize() override;
};

}  // namespace sandfin
