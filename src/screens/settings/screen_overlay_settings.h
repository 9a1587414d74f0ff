#pragma once

#include "screens/pausing_overlay.h"

namespace sandfin {

class Slider;
class Text;

/// The volumes, the steering hand and the links. In a level it is also the pause menu.
class ScreenOverlaySettings : public PausingOverlay<ScreenOverlaySettings> {
 public:
  static void Describe(Type<ScreenOverlaySettings>& type);

  /// The first slider is the master volume.
  void OnMusicSliderValueChanged(float value);
  void OnSfxSliderValueChanged(float value);
  void OnBtnChangeControls();
  void OnBtnAbout();
  void OnBtnPrivacy();
  void OnBtnMoreGames();
  void OnBtnCredits();
  void OnBtnClose() { CloseScreen(); }
  void OnBtnQuit();

  void CloseScreen();
  void SetCanvasInteractable(bool isInteractable);

  /// Holds the time scale at 0 during the next showing.
  bool _pPauseTimeScale = false;

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  void OnExitScreen() override;
  void OnFrame() override;
  void ShowHand();

  Ref<CanvasGroup> _canvasGroup;
  Ref<Slider> _musicVolumeSlider;
  Ref<Slider> _sfxVolumeSlider;
  Ref<Slider> _controlsSlider;  ///< Only shows the hand: 0 is the left and 1 the right.
  Ref<SceneObject> _btnQuit;
  Ref<Text> _versionText;

  bool _isClosingScreen = false;
};

class ScreenOverlayCredits : public ScreenBaseOf<ScreenOverlayCredits> {
 public:
  static void Describe(Type<ScreenOverlayCredits>& type);

  void OnBtnClose();
};

}  // namespace sandfin
