/*
 * Gives lessons waits that are tied to the level they began in, and switches for game-wide state.
 * ExecuteAsync takes hold of the current game and hands over to Teach. Each wait built on Until
 * watches that game and cancels the run once it is gone, which FtueModuleBase answers by turning
 * the recorded switches off.
 */
#include "screens/tutorial/level_module.h"

#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/shark/player.h"
#include "screens/hud/screen_layer_joystick.h"
#include "screens/hud/screen_overlay_qte.h"
#include "screens/tutorial/tutorial_overlays.h"
#include "services/localisation/tervane_localisation.h"

namespace sandfin {
namespace {

void OpenTip(bool isOn) {
  const Ref<ScreenOverlayFtue> tip = ScreenOverlayFtue::_pInstance();
  if (isOn) return ScreenBase::ShowPopupOverlay(tip);
  if (tip) tip->OnBtnClose();
}

}  // namespace

Task<> LevelModule::ExecuteAsync() {
  // A module that was queued in a level may get its turn after it.
  if (!GameManager::_pExists()) throw Cancelled();
  _game = GameManager::_pInstance();
  return Teach();
}

Wait LevelModule::Until(std::function<bool()> condition) {
  return WaitUntil([this, condition = std::move(condition)] {
           // The condition isn't called once the level is gone, as it may use Game(). The source
           // exists just while Execute runs, so a wait can't be made outside a run.
           if (!_game) _cancellationTokenSource->Cancel();
           return !_game || condition();
         })
      .CancelledBy(_cancellationTokenSource->Token());
}

Wait LevelModule::Seconds(float seconds) {
  // The condition never holds, so the time or the level's end finishes the wait.
  return Until([] { return false; }).OrAfter(seconds);
}

Wait LevelModule::UntilSharkExists() {
  return Until([] { return static_cast<bool>(GameManager::_pPlayer()); });
}

Task<> LevelModule::ShowTip(Tip tip) {
  ScreenOverlayFtue::_pInstance()->Configure(Localised(tip.key), tip.isTimedLevel, tip.isTopPos,
                                             tip.timeout);
  // Opened as a switch, so that a cancelled run closes the tip.
  TurnOn(OpenTip);
  co_await Until(std::not_fn(ScreenOverlayFtue::IsInstanceShowing));
}

void LevelModule::PauseGame(bool isOn) { GameManager::_pIsPaused = isOn; }

void LevelModule::PauseQte(bool isOn) {
  if (const auto qte = ScreenOverlayQTE::_pInstance()) qte->_pIsPaused(isOn);
}

void LevelModule::PauseNets(bool isOn) { GameManager::_pIsNetPaused(isOn); }

void LevelModule::PauseTutorialNets(bool isOn) { GameManager::SetNetPausedForFtue(isOn); }

void LevelModule::StopJoystick(bool isOn) { Hud::EnableJoystick(!isOn); }

void LevelModule::BlockInput(bool isOn) { ScreenLayerJoystick::_pIsInputBlocked = isOn; }

}  // namespace sandfin
