/*
 * Scripts the lessons as coroutines that hold parts of the game back, show or point at something,
 * and wait for the player. A switch is a plain function that takes a bool: a lesson turns it on
 * through `TurnOn`, and off by calling it directly with false. The switches defined here look up
 * their screen at every call, so they do nothing while it is absent.
 */
#include "screens/tutorial/tip_modules.h"

#include "engine/platform/input.h"
#include "game/level/game_manager.h"
#include "game/prey/prey.h"
#include "game/shark/player.h"
#include "screens/hud/screen_game.h"
#include "screens/hud/screen_layer_game_mini_map.h"
#include "screens/hud/screen_layer_game_molluscs.h"
#include "screens/hud/screen_layer_joystick.h"
#include "screens/hud/screen_layer_objectives.h"
#include "screens/hud/small_layers.h"
#include "screens/shop/screen_overlay_upgrades.h"
#include "screens/tutorial/closest.h"
#include "screens/tutorial/tervane_ftue.h"
#include "screens/tutorial/tutorial_overlays.h"

namespace sandfin {
namespace {

void ShowControls(bool isOn) {
  const Ref<ScreenGame> game = ScreenGame::_pInstance();
  const Ref<ScreenBase> controls = ScreenLayerGameFtueControls::_pInstance();
  if (game) isOn ? game->AddLayer(controls) : game->RemoveLayer(controls);
}

void PointAtAttack(bool isOn) {
  if (const auto joystick = ScreenLayerJoystick::_pInstance()) joystick->ShowFtueHand(isOn);
}

void PulseMiniMap(bool isOn) {
  if (const auto map = ScreenLayerGameMiniMap::_pInstance()) isOn ? map->Pulse() : map->StopPulse();
}

void PointAtUpgrades(bool isOn) {
  if (const auto counter = ScreenLayerGameMolluscs::_pInstance()) {
    isOn ? counter->OnFtueStart() : counter->OnFtueEnd();
  }
}

bool IsAnyPreyTapped() {
  return std::ranges::any_of(GameManager::AllPrey(),
                             [](Ref<Prey> prey) { return prey && prey->_pIsTapped; });
}

}  // namespace

Task<> FtueModuleMove::Teach() {
  // Both screens must be there first, since `ShowControls` adds the one to the other and does not
  // try again.
  co_await Until(
      [] { return ScreenLayerGameFtueControls::_pInstance() && ScreenGame::IsInstanceShowing(); });
  TurnOn(PauseNets);
  TurnOn(ShowControls);
  co_await Until(Input::WasPointerPressed);
  ShowControls(false);
}

// The Move lesson also counts as complete when there is no such module, so its absence does not
// hold this one back.
bool FtueModuleHunt::CanStart() const {
  return GameManager::_pExists() && TervaneFtue::IsModuleComplete<FtueModuleMove>();
}

Task<> FtueModuleHunt::Teach() {
  co_await UntilSharkExists();
  TurnOn(PauseNets);
  const Ref<Prey> prey = ClosestToShark<Prey>();
  if (!prey) co_return Log::Error("Closest prey not found");

  // The null test comes first because the rest reads through `prey`. A tap on any prey ends the
  // lesson, not just on the one chosen here.
  const auto isOver = [prey] { return !prey || !prey->IsHuntable() || IsAnyPreyTapped(); };
  co_await Until([&] { return isOver() || prey->_pIsInAttackRange; });
  if (isOver()) co_return;
  TurnOn(StopJoystick);
  co_await ShowTip({"FTUE_Attack"});
  TurnOn(PointAtAttack);

  // Out of range there is no attack button, so the player must be able to swim after the prey.
  for (bool isInRange = true;; isInRange = !isInRange) {
    // The first round starts as in range, because the wait before the tip ended that way. When the
    // prey leaves, `StopJoystick(false)` frees the shark; the next round waits for its return and
    // stops the shark again.
    co_await Until([&] { return isOver() || prey->_pIsInAttackRange != isInRange; });
    if (isOver()) break;
    StopJoystick(!isInRange);
  }
  PointAtAttack(false);
  StopJoystick(false);
}

// `key` is kept as a bare pointer while the task is suspended, so pass a literal or a string that
// outlives the task.
Task<> FreezingModule::FreezeForTip(const char* key) {
  const std::array pauses{PauseNets, PauseGame, PauseQte};
  for (const Switch pause : pauses) TurnOn(pause);
  co_await ShowTip({.key = key, .isTopPos = false});
  for (const Switch pause : pauses) pause(false);
}

bool FtueModuleHook::CanStart() const {
  return GameManager::_pExists() && GameManager::_pPlayer() &&
         GameManager::_pPlayer()->_pIsOnHook();
}

Task<> FtueModuleSpeedBoost::Teach() {
  co_await UntilSharkExists();
  TurnOn(PauseNets);
  TurnOn(BlockInput);
  co_await ShowTip({"FTUE_SpeedBoost"});
  BlockInput(false);
}

Task<> FtueModuleMolluscs::Teach() {
  co_await UntilSharkExists();
  TurnOn(PauseTutorialNets);
  co_await ShowTip({.key = "FTUE_Mollusc", .timeout = 5});
  StopJoystick(false);
}

Task<> FtueModuleMiniMap::Teach() {
  const auto isOpen = ScreenOverlayMiniMapFtue::IsInstanceShowing;
  TurnOn(PauseNets);
  TurnOn(PulseMiniMap);
  // If the overlay opens after 3 s, the pulse ends then and the nets stay paused until it closes.
  // After 5 s without it, the later wait for it to be closed passes at once.
  co_await Until(isOpen).OrAfter(5);
  if (!isOpen()) Log::Info("[FtueModuleMiniMap] module timed out after 5 secs.");
  PulseMiniMap(false);
  co_await Until(std::not_fn(isOpen));
  PauseNets(false);
}

Task<> FtueModuleUpgrade::Teach() {
  TurnOn(PauseTutorialNets);
  TurnOn(StopJoystick);
  TurnOn(PointAtUpgrades);
  // There is no timeout: only the upgrades screen ends this wait.
  co_await Until(ScreenOverlayUpgrades::IsInstanceShowing);
  PointAtUpgrades(false);
  StopJoystick(false);
}

Task<> FtueModuleTimedLevel::Teach() {
  co_await Until(GameManager::IsPlaying);
  // The objectives may appear a little after play begins. Without these two frames, the wait for
  // them to be gone could pass before they were ever shown.
  co_await OneFrame();
  co_await OneFrame();
  co_await Until(std::not_fn(ScreenLayerObjectives::IsInstanceShowing));
  TurnOn(PauseNets);
  TurnOn(PauseGame);
  co_await ShowTip({.key = "FTUE_TimedLevel", .isTimedLevel = true});
  PauseNets(false);
  PauseGame(false);
}

}  // namespace sandfin
