/*
 * Lists the level's objectives and pauses the game until the list is gone. It can leave by its
 * button, by its timer or together with the game screen, and `_hasRemoved` records whether the
 * removal has already been asked for. `ScreenGame` does the removing, and the end of the exit
 * unpauses the game and returns the entries to their pool.
 */
#include "screens/hud/screen_layer_objectives.h"

#include "engine/canvas/layout.h"
#include "screens/hud/hud_helpers.h"
#include "screens/hud/screen_game.h"
#include "screens/hud/ui_objective.h"

namespace sandfin {

void ScreenLayerObjectives::Describe(Type<ScreenLayerObjectives>& type) {
  type.Base<ScreenBase>()
      .Field("_autoRemoveTime", &ScreenLayerObjectives::_autoRemoveTime)
      .Field("_objectivesRoot", &ScreenLayerObjectives::_objectivesRoot)
      .Field("_templatePool", &ScreenLayerObjectives::_templatePool)
      .Handler("OnBtnClose", &ScreenLayerObjectives::OnBtnClose);
}

void ScreenLayerObjectives::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  Hud::FillPool(_templatePool);
}

void ScreenLayerObjectives::OnShowScreen() {
  ScreenBase::OnShowScreen();
  if (Hud::Game()) GameManager::_pIsPaused = true;
  _hasRemoved = false;
  _removeTimer = _autoRemoveTime;
  UIObjective::ListLevelObjectives(_templatePool, _objectivesRoot);
  // The entries have just been added, so the layout is worked out now.
  if (_objectivesRoot) Layout::Rebuild(*_objectivesRoot);
}

void ScreenLayerObjectives::OnFrame() {
  ScreenBase::OnFrame();
  if (!_pIsShowing() || _hasRemoved) return;
  // Checked on each frame, so time is frozen as soon as the screen's own tween has ended and not
  // before.
  if (_pPauseTimeScale && !_pIsTweening()) Time::SetScale(0);
  // An `_autoRemoveTime` of 0 starts the timer at 0 and ends here on each frame, so the list stays
  // until something else removes it.
  if (_removeTimer <= 0) return;
  _removeTimer -= Time::Delta();
  if (_removeTimer <= 0) Remove();
}

void ScreenLayerObjectives::OnBtnClose() {
  // Harmless when time was not held, and needed when it was, as `OnFrame` stops touching the scale
  // once `_hasRemoved` is set.
  Time::SetScale(1);
  Remove();
}

void ScreenLayerObjectives::Remove() {
  // Set before the call, so that neither the next frame nor the end of the exit asks for the
  // removal again.
  _hasRemoved = true;
  if (const Ref<ScreenGame> screen = ScreenGame::_pInstance()) screen->RemoveObjectives();
}

void ScreenLayerObjectives::OnScreenExitComplete() {
  ScreenBase::OnScreenExitComplete();
  if (_pIsShowing()) return;  // The end of the exit has shown it anew.
  if (Hud::Game()) GameManager::_pIsPaused = false;
  Hud::ReturnAll(_templatePool);

  // When it left with the game screen, it must neither keep time frozen nor come back with it.
  const bool wasHoldingTime = std::exchange(_pPauseTimeScale, false);
  // After the button or the timer, the removal is done. What follows is for an exit that neither
  // of them began.
  if (_hasRemoved) return;
  if (wasHoldingTime) Time::SetScale(1);
  Remove();
}

}  // namespace sandfin
