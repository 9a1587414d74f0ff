/*
 * Lets level code drive the screens through free functions, without naming a screen class. Nothing
 * is stored here: instances are looked up at the moment of the call. A request goes onto the main
 * flow, up as a popup overlay, or through Tell as a method call on a screen, which is dropped when
 * that screen is not loaded. ShowPindrelInfo is a task instead, so a caller can await the closing
 * of the overlay.
 */
#include "game/level/hud.h"

#include "screens/hud/screen_game.h"
#include "screens/hud/screen_layer_game_letters.h"
#include "screens/hud/screen_layer_game_mini_map.h"
#include "screens/hud/screen_layer_game_molluscs.h"
#include "screens/hud/screen_layer_game_speed_boost.h"
#include "screens/hud/screen_layer_joystick.h"
#include "screens/hud/screen_overlay_qte.h"
#include "screens/hud/small_layers.h"
#include "screens/results/notices.h"
#include "screens/results/screen_game_over.h"
#include "screens/results/screen_level_complete.h"
#include "screens/tutorial/tutorial_overlays.h"

namespace sandfin::Hud {
namespace {

void ShowPopup(Ref<ScreenBase> screen) {
  if (screen) ScreenBase::ShowPopupOverlay(screen);
}

/// Calls the method on the screen, if that is loaded.
template <class Screen, class... Parameters>
void Tell(void (Screen::*method)(Parameters...), auto... arguments) {
  // The arguments are deduced apart from the method's own Parameters, so one that merely converts
  // is accepted. They are taken by value, so a string such as the letters is copied on the way.
  if (const Ref<Screen> screen = Screen::_pInstance()) std::invoke(method, *screen, arguments...);
}

}  // namespace

void ShowGame() { ScreenBase::ShowOnMainFlow(ScreenGame::_pInstance()); }
void ShowObjectives() { Tell(&ScreenGame::ShowObjectives); }
void ShowStageComplete() { ShowPopup(ScreenLayerStageComplete::_pInstance()); }
void ShowLevelComplete() { ScreenBase::ShowOnMainFlow(ScreenLevelComplete::_pInstance()); }
void ShowOutOfTime() { ScreenBase::ShowOnMainFlow(ScreenOverlayOutOfTime::_pInstance()); }
void ShowGameOver() { ScreenBase::ShowOnMainFlow(ScreenGameOver::_pInstance()); }
void ShowQte() { ShowPopup(ScreenOverlayQTE::_pInstance()); }

void CloseQte() {
  // Only a showing overlay is asked to end, so calling this again after it has closed has no
  // effect.
  if (IsQteShowing()) ScreenOverlayQTE::_pInstance()->TryEndFlow();
}

bool IsQteShowing() { return ScreenOverlayQTE::IsInstanceShowing(); }

bool IsTutorialTipShowing() { return ScreenOverlayFtue::IsInstanceShowing(); }

Task<> ShowPindrelInfo() {
  if (!ScreenOverlayPindrel::_pInstance()) co_return;
  ScreenBase::ShowOnMainFlow(ScreenOverlayPindrel::_pInstance());
  // It comes up only once the screen before it has gone.
  co_await WaitUntil(ScreenOverlayPindrel::IsInstanceShowing).OrAfter(1, Clock::Unscaled);
  // The wait above gives up after 1 second of real time. If the overlay never came up, this one
  // finds it not showing and ends as well, so the caller is not held for good.
  co_await WaitWhile(ScreenOverlayPindrel::IsInstanceShowing);
}

std::optional<Vec2> JoystickInput() {
  const Ref<ScreenLayerJoystick> joystick = ScreenLayerJoystick::_pInstance();
  // An empty result means that the layer is not loaded, which differs from a loaded stick that
  // gives a zero vector.
  return joystick ? std::optional(joystick->_pInputVector()) : std::nullopt;
}

bool IsJoystickEnabled() { return ScreenLayerJoystick::_pIsJoystickEnabled; }
void EnableJoystick(bool isEnabled) { Tell(&ScreenLayerJoystick::EnableJoystick, isEnabled); }

void AddBlip(Ref<Transform> target) { Tell(&ScreenLayerGameMiniMap::AddBlip, target); }
void RemoveBlip(Ref<Transform> target) { Tell(&ScreenLayerGameMiniMap::RemoveBlip, target); }

void SetBoostSegments(int count, bool isTweened, float seconds) {
  Tell(&ScreenLayerGameSpeedBoost::SetButtonSegment, count, isTweened, seconds);
}

void ConfigureLetters(const std::u32string& letters) {
  Tell(&ScreenLayerGameLetters::Configure, letters);
}

void CleanUpLetters() { Tell(&ScreenLayerGameLetters::CleanUp); }

void FlyMollusc(Vec3 from) { Tell(&ScreenLayerGameMolluscs::OnMolluscGained, from); }
void FlyBoost(Vec3 from) { Tell(&ScreenLayerGameSpeedBoost::MoveTokenToButton, from); }
void FlyFish(Vec3 from, eFishType fish) { Tell(&ScreenGame::OnCollectedPrey, from, fish); }

void FlyLetter(Vec3 from, char32_t letter) {
  // The layer takes the letter first and the position second, the reverse of this function.
  Tell(&ScreenLayerGameLetters::OnCollectedLetter, letter, from);
}

}  // namespace sandfin::Hud
