/*
 * Runs the settings overlay, which doubles as the pause menu, and the credits popup above it.
 * Showing it copies the stored volumes and steering hand into the sliders, and the handlers write
 * changes straight back to the audio service and the player profile. While the pause flag is set,
 * the frame update holds time at 0 until closing starts. Credits switch off input on the settings
 * below, and closing them switches it on again.
 */
#include "screens/settings/screen_overlay_settings.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/slider.h"
#include "engine/platform/application.h"
#include "engine/text/text.h"
#include "framework/utility/extensions.h"
#include "framework/utility/game_extensions.h"
#include "game/level/game_manager.h"
#include "game/profile/player_profile.h"
#include "services/audio/tervane_audio.h"
#include "services/localisation/tervane_localisation.h"

namespace sandfin {

using Channel = TervaneAudio::eMixerChannel;

void ScreenOverlaySettings::Describe(Type<ScreenOverlaySettings>& type) {
  using Self = ScreenOverlaySettings;
  type.Base<ScreenBase>()
      .Field("_canvasGroup", &Self::_canvasGroup)
      .Field("_musicVolumeSlider", &Self::_musicVolumeSlider)
      .Field("_sfxVolumeSlider", &Self::_sfxVolumeSlider)
      .Field("_controlsSlider", &Self::_controlsSlider)
      .Field("_btnQuit", &Self::_btnQuit)
      .Field("_versionText", &Self::_versionText)
      .Handler("OnMusicSliderValueChanged", &Self::OnMusicSliderValueChanged)
      .Handler("OnSfxSliderValueChanged", &Self::OnSfxSliderValueChanged)
      .Handler("OnBtnChangeControls", &Self::OnBtnChangeControls)
      .Handler("OnBtnAbout", &Self::OnBtnAbout)
      .Handler("OnBtnPrivacy", &Self::OnBtnPrivacy)
      .Handler("OnBtnMoreGames", &Self::OnBtnMoreGames)
      .Handler("OnBtnCredits", &Self::OnBtnCredits)
      .Handler("OnBtnClose", &Self::OnBtnClose)
      .Handler("OnBtnQuit", &Self::OnBtnQuit);
}

void ScreenOverlaySettings::OnRegisterScreen() {
  PausingOverlay::OnRegisterScreen();
  GameExtensions::SetTextIfChanged(_versionText, "V." + Application::Version());
}

void ScreenOverlaySettings::OnShowScreen() {
  PausingOverlay::OnShowScreen();
  // The screen instance is reused, so the closing flag and the input that credits may have
  // switched off are reset at each showing.
  _isClosingScreen = false;
  SetCanvasInteractable(true);
  if (_musicVolumeSlider) _musicVolumeSlider->SetValue(TervaneAudio::GetVolume(Channel::MASTER));
  if (_sfxVolumeSlider) _sfxVolumeSlider->SetValue(TervaneAudio::GetVolume(Channel::SFX));
  ShowHand();
  // Quitting makes sense only in a level, which is when a game manager exists.
  Extensions::SetActiveIfChanged(_btnQuit, GameManager::_pExists());
}

void ScreenOverlaySettings::OnExitScreen() {
  PausingOverlay::OnExitScreen();
  // The request to pause lasts for one showing. If it stayed set, settings opened later outside a
  // level would stop time too.
  _pPauseTimeScale = false;
}

void ScreenOverlaySettings::OnFrame() {
  PausingOverlay::OnFrame();
  // Repeated each frame, so the scale returns to 0 if something else changes it. The closing check
  // keeps this from undoing the scale of 1 that CloseScreen sets.
  if (_pPauseTimeScale && !_isClosingScreen && !_pIsTweening()) Time::SetScale(0);
}

void ScreenOverlaySettings::OnMusicSliderValueChanged(float value) {
  TervaneAudio::SetVolume(Channel::MASTER, value);
}

void ScreenOverlaySettings::OnSfxSliderValueChanged(float value) {
  TervaneAudio::SetVolume(Channel::SFX, value);
}

void ScreenOverlaySettings::OnBtnChangeControls() {
  PlayerProfile::SwitchControls();
  ShowHand();
}

void ScreenOverlaySettings::ShowHand() {
  if (_controlsSlider) _controlsSlider->SetValue(PlayerProfile::IsUsingLeftHandControls() ? 0 : 1);
}

void ScreenOverlaySettings::OnBtnAbout() { Application::OpenUrl(Localised("Url_About")); }
void ScreenOverlaySettings::OnBtnPrivacy() { Application::OpenUrl(Localised("Url_Privacy")); }
void ScreenOverlaySettings::OnBtnMoreGames() { Application::OpenUrl(Localised("Url_Games")); }

void ScreenOverlaySettings::OnBtnCredits() {
  // Keeps taps from reaching the settings while the credits lie over them.
  SetCanvasInteractable(false);
  ShowPopupOverlay(ScreenOverlayCredits::_pInstance());
}

void ScreenOverlaySettings::SetCanvasInteractable(bool isInteractable) {
  if (_canvasGroup) _canvasGroup->interactable = _canvasGroup->blocksRaycasts = isInteractable;
}

void ScreenOverlaySettings::CloseScreen() {
  // Only the first call gets through, so a double tap neither resets time nor ends the flow twice.
  if (std::exchange(_isClosingScreen, true)) return;
  Time::SetScale(1);
  EndFlow();
}

void ScreenOverlaySettings::OnBtnQuit() {
  // CloseScreen returns nothing, so this has to check for itself that no close is under way.
  // Otherwise a quit after a close would still switch the game's state.
  if (_isClosingScreen) return;
  CloseScreen();
  if (!GameManager::_pExists()) return;
  // Set before the switch, so that code run by the change of state can already read it.
  GameManager::_pInstance()->_pIsSettingsQuit = true;
  GameManager::_pInstance()->SwitchState(eGameState::QUIT);
}

void ScreenOverlayCredits::Describe(Type<ScreenOverlayCredits>& type) {
  type.Base<ScreenBase>().Handler("OnBtnClose", &ScreenOverlayCredits::OnBtnClose);
}

void ScreenOverlayCredits::OnBtnClose() {
  // Input on the settings comes back only if the credits really begin to close.
  if (!TryEndFlow()) return;
  if (const auto settings = ScreenOverlaySettings::_pInstance()) {
    settings->SetCanvasInteractable(true);
  }
}

}  // namespace sandfin
