/*
 * Scripts three lessons as chains of waits between switches. A switch first goes on through
 * TurnOn, which records it so that a cancelled or failed run turns it off; later changes in the
 * same run call it directly, since one record is enough. The two lessons set in a level wait
 * through LevelModule, and so end with that level.
 */
#include "screens/tutorial/guided_modules.h"

#include "game/hazards/trash_pile.h"
#include "screens/front_end/level_overlays.h"
#include "screens/front_end/screen_region.h"
#include "screens/front_end/screen_region_select.h"
#include "screens/hud/screen_layer_game_speed_boost.h"
#include "screens/tutorial/closest.h"
#include "ui/buttons/tervane_button.h"

namespace sandfin {
namespace {

/// Buttons that appear meanwhile, such as the map's way back, start switched off too.
void DisableButtons(bool isOn) {
  isOn ? TervaneButton::DisableAllUntilRestored() : TervaneButton::RestoreAll();
}

template <class Screen>
void Guide(bool isOn) {
  // The screen may be gone by the time a cut-short run turns this off.
  if (const auto screen = Screen::_pInstance()) {
    isOn ? screen->OnFtueStart() : screen->OnFtueComplete();
  }
}

void PointAtBoost(bool isOn) {
  if (const auto boost = ScreenLayerGameSpeedBoost::_pInstance()) {
    Extensions::SetActiveIfChanged(boost->_pFtueHand(), isOn);
  }
}

}  // namespace

Task<> FtueModuleMapFlow::ExecuteAsync() {
  TurnOn(DisableButtons);
  co_await Delay(3);
  TurnOn(Guide<ScreenRegionSelect>);
  co_await WaitWhile(ScreenRegionSelect::IsInstanceShowing);
  Guide<ScreenRegionSelect>(false);
  DisableButtons(false);
  co_await NextFrame();

  // The region's comic comes first, and needs its button.
  co_await WaitUntil(ScreenRegion::IsInstanceShowing);
  DisableButtons(true);
  co_await Delay(2);
  TurnOn(Guide<ScreenRegion>);
  co_await WaitUntil(ScreenOverlayLevelStart::IsInstanceShowing);
  Guide<ScreenRegion>(false);
}

Task<> FtueModuleTrash::Teach() {
  TurnOn(PauseNets);
  TurnOn(BlockInput);
  co_await ShowTip({"FTUE_TrashPile"});
  BlockInput(false);

  co_await Until([this] { return Game().CanUseSpeedBoost(); });
  TurnOn(PointAtBoost);
  // With no boost after 5 seconds the lesson goes on, and SteerInto then returns at once.
  co_await Until(GameManager::_pHasSpeedBoost).OrAfter(5);
  PointAtBoost(false);

  BlockInput(true);
  co_await SteerInto(ClosestToShark<TrashPile>());
  BlockInput(false);
  PauseNets(false);
}

Task<> FtueModuleTrash::SteerInto(Ref<TrashPile> pile) {
  constexpr float kTurnRate = 10;
  constexpr float kTouchingDistance = 0.25F;
  // Steering ends without a hit if no pile was found, the boost runs out or play stops, and Teach
  // then gives input back.
  while (pile && !pile->_pHasBeenDestroyed() && GameManager::_pHasSpeedBoost() &&
         GameManager::IsPlaying()) {
    Transform& shark = GameManager::_pPlayer()->GetTransform();
    const Vec3 offset = (pile->GetTransform().Position() - shark.Position()) * Vec3(1, 0, 1);
    // At 0.02 seconds a frame the weight is 0.2, so each frame closes a fifth of the remaining
    // angle.
    shark.SetRotation(Slerp(shark.Rotation(), LookRotation(offset), Time::Delta() * kTurnRate));
    co_await OneFrame();
    // The pile may have gone during the frame, so it is tested again before use.
    if (pile && Extensions::MagnitudeXZ(offset) < kTouchingDistance) {
      co_return pile->OnCollideWithPlayer();
    }
  }
}

Task<> FtueModuleTrawler::Teach() {
  co_await UntilSharkExists();
  TurnOn(PauseTutorialNets);
  // The first net is explained after 1 second; later ones come after 2, with no tip.
  for (bool isFirstNet = true;; isFirstNet = false) {
    Game().SwitchNetState(eNetState::DANGER_ZONE);
    co_await Seconds(1);
    if (isFirstNet) {
      TurnOn(StopJoystick);
      co_await ShowTip({"FTUE_AvoidNet"});
    } else {
      co_await Seconds(1);
    }
    StopJoystick(false);
    Game().SwitchNetState(eNetState::NET);
    co_await Until(
        [this] { return Game()._pNetState() != eNetState::NET || !GameManager::IsPlaying(); });
    // GAME_OVER means that the shark didn't get away, so it is revived and meets another net. Any
    // other outcome ends the lesson.
    if (GameManager::_pGameState != eGameState::GAME_OVER) break;
    co_await Seconds(2);
    Game().SwitchState(eGameState::REVIVE);
  }
  PauseTutorialNets(false);
  StopJoystick(false);
}

}  // namespace sandfin
