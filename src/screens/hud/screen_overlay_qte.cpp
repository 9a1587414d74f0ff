/*
 * Runs the timing gauge as a screen over the level. Showing it prepares the gauge with the
 * duration and grade times of the current game data, the screen's frames drive it, and its grade
 * goes to the game manager.
 */
#include "screens/hud/screen_overlay_qte.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "game/data/game_data.h"
#include "screens/hud/hud_helpers.h"

namespace sandfin {

void ScreenOverlayQTE::Describe(Type<ScreenOverlayQTE>& type) {
  type.Base<ScreenBase>().Field("_pReadyForInput", &ScreenOverlayQTE::_pReadyForInput);
  DescribeGauge(type);
}

void ScreenOverlayQTE::OnShowScreen() {
  ScreenBase::OnShowScreen();
  const GameData& data = GameData::Current();
  Prepare(data._qteDuration, data._qteTimeGreat, data._qteTimePerfect);
}

void ScreenOverlayQTE::OnExitScreen() {
  ScreenBase::OnExitScreen();
  // Puts the gauge back to IDLE however the screen came to close.
  SetState(eState::IDLE);
}

void ScreenOverlayQTE::OnFrame() {
  ScreenBase::OnFrame();
  AdvanceGauge();
}

void ScreenOverlayQTE::OnResult(eAccuracy accuracy, bool /*wasPressed*/) {
  // The level may have ended meanwhile, by its clock or by quitting.
  if (Hud::Game() && GameManager::IsPlaying()) Hud::Game()->OnQTEResult(accuracy);
}

}  // namespace sandfin
