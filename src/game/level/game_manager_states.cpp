/*
 * Drives a level through its states. SwitchState records the new state, tells listeners and then
 * runs that state's handler, and several handlers call SwitchState again before they return: a
 * stage start runs straight on into play, and a completed stage into the next start or the end of
 * the level. `_currentStageIndex` and `_currentStage` carry the position between them. Game over
 * leads to a revive, which resumes play in the same stage, or to the front end.
 */
#include "framework/utility/collection_extensions.h"
#include "framework/utility/game_extensions.h"
#include "game/cameras/camera_manager.h"
#include "game/data/game_data.h"
#include "game/flow/front_end_manager.h"
#include "game/flow/menus.h"
#include "game/flow/project_analytics.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/objects/level_stage.h"
#include "game/profile/player_profile.h"
#include "game/shark/player.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

void GameManager::SwitchState(eGameState state) {
  _pGameState = state;
  Log::Info("{0} SwitchState {1}", DEBUG_LOG_PREFIX, state);
  // Listeners hear of the state before its handler runs. As handlers may switch again,
  // `_pGameState` can already be a later state when this method returns: after STAGE_START it is
  // normally STAGE_PLAY.
  _OnGameStateChanged.Raise(state);
  switch (state) {
    case eGameState::OPENING_CUTSCENE: PlayOpeningCutscene(); break;
    case eGameState::STAGE_START: OnStageStart(); break;
    case eGameState::STAGE_PLAY: OnStagePlay(); break;
    case eGameState::STAGE_COMPLETE: OnStageComplete(); break;
    case eGameState::LEVEL_COMPLETE: OnLevelComplete(); break;
    case eGameState::GAME_OVER: OnGameOver(); break;
    case eGameState::REVIVE: OnRevive(); break;
    case eGameState::QUIT: OnQuit(); break;
    case eGameState::PAUSED:
    case eGameState::NULL_: break;
  }
}

Routine GameManager::PlayOpeningCutscene() {
  Menus::ShowNoScreen();
  CameraManager::SetCameraActive(CameraManager::eCamera::OPENING_CUTSCENE);
  // Without a player there is nothing to wait for, and the stage starts at once.
  if (_player) co_await _player->PlayOpeningCutscene();
  CameraManager::SetCameraActive(CameraManager::eCamera::FOLLOW);
  SwitchState(eGameState::STAGE_START);
}

void GameManager::OnStageStart() {
  if (!IsEndless() && !_stages.empty()) {
    _currentStage = _stages[_currentStageIndex];
    _currentStage->OnStart();
    // The flag is spent on the first stage start that has level data, even if there are no
    // objectives to show.
    const bool isFirstStage = _levelData && !std::exchange(_hasShownObjectives, true);
    if (isFirstStage && !_levelObjectives.empty()) Hud::ShowObjectives();
  }
  SwitchState(eGameState::STAGE_PLAY);
}

void GameManager::OnStagePlay() {
  if (CurrentExit()) Hud::AddBlip(CurrentExit());
  Hud::ShowGame();
  Hud::EnableJoystick(true);
}

void GameManager::OnStageComplete() {
  // Has to come before the stage advances, since CurrentExit reads `_currentStage`.
  if (CurrentExit()) Hud::RemoveBlip(CurrentExit());
  TervaneAudio::PlaySFX("CHECKPOINT");
  TervaneAudio::PlaySFX("LEVEL_WIN");
  // With 3 stages, indices 0 and 1 advance and index 2 ends the level.
  if (_currentStageIndex + 1 >= _pNumStages()) return SwitchState(eGameState::LEVEL_COMPLETE);

  Hud::ShowStageComplete();
  _currentStage = _stages[++_currentStageIndex];
  SwitchState(eGameState::STAGE_START);
}

Ref<Transform> GameManager::CurrentExit() const {
  if (!_currentStage || !_currentStage->_pExit()) return nullptr;
  return _currentStage->_pExit()->GetTransform();
}

void GameManager::OnLevelComplete() {
  TervaneAudio::FadeOutMusic(1);
  TervaneAudio::StopAllLoopingSFX();
  // These last objectives are credited before CalculateStarRating runs below, or the rating would
  // miss them.
  TryCompleteObjective(eLevelObjectiveType::REACH_EXIT);
  if (!_hasPlayerBeenCaughtOnHookOnce) TryCompleteObjective(eLevelObjectiveType::AVOID_HOOK);
  Menus::ShowNoScreen();
  SwitchNetState(eNetState::WAITING);
  if (_player) _player->OnLevelComplete();
  if (CameraManager::_pExists()) CameraManager::_pInstance()->OnLevelComplete();

  if (_pIsFtueLevel()) ReportLevelEnded({eMapRegion::FTUE, 0}, "Ftue", 0);
  // These scenes skip the bonus, the saved rating and the results screen, and go back to the front
  // end after 3 seconds.
  if (_pIsFtueLevel() || !_levelData) {
    GameExtensions::DoWithDelay(this, FrontEndManager::LoadFrontEnd, 3);
    return;
  }

  constexpr float kSecondsToResults = 4;
  PlayerProfile::AddMolluscs(_levelData->MolluscBonus);
  CalculateStarRating();
  PlayerProfile::OnLevelComplete(FrontEndManager::_pSelectedRegion,
                                 FrontEndManager::_pSelectedLevelIndex, _starRating);
  GameExtensions::DoWithDelay(this, Hud::ShowLevelComplete, kSecondsToResults);
  TervaneAudio::PlaySFX("WIN", 0.5F);
  TervaneAudio::PlaySFX("SUCCESS", kSecondsToResults);
  ReportLevelEnded(Reported(), "level", _starRating);
}

Task<> GameManager::OnShownLevelCompleteScreen() {
  co_await Delay(1.5F);
  // The order of the tests matters: SafeAdd is reached only on a region's last level and when no
  // end comic plays, so other wins do not mark the region's call to action as shown.
  if (_levelData && _levelData->ComicTemplateEnd) {
    co_await Menus::PlayComic(_levelData->ComicTemplateEnd, /*isLoadingNext=*/true);
  } else if (_levelData && _regionData->IsLastLevel(*_levelData) &&
             ListExtensions::SafeAdd(PlayerProfile::_pProgress().ShownRegionCTAs,
                                     _regionData->Region)) {
    co_await Menus::ShowCallToAction("ScreenOverlayCTAHalvorn");
  } else {
    co_await Menus::ShowNextCallToAction();
  }
  FrontEndManager::LoadFrontEnd();
}

void GameManager::OnGameOver() {
  TervaneAudio::PlaySFX("LEVEL_LOST");
  TervaneAudio::StopAllLoopingSFX();
  Menus::ShowNoScreen();
  // Running out of time overrides any trap, so the player's sequence below is given no trap type.
  if ((_pIsTimedLevel || IsEndless()) && _pIsOutOfTime()) {
    Hud::ShowOutOfTime();
    _trapType = eTrapType::UNDEFINED;
  }
  if (!_player) return;
  _player->OnGameOver(_trapType, [self = Ref(this)] {
    if (self) self->OnPlayerGameOverSequenceComplete();
  });
}

void GameManager::OnPlayerGameOverSequenceComplete() {
  // The player's sequence ends some time after the game over began, and the state may have moved
  // on by then, for instance to QUIT.
  if (_pGameState != eGameState::GAME_OVER) return;
  if (_pIsFtueLevel()) return SwitchState(eGameState::REVIVE);

  Menus::ShowNoScreen();
  if (IsEndless()) {
    ReportLevelEnded({eMapRegion::UNDEFINED, 0}, "pindrel", 0);
    OnPindrelFinish();
  }
  Hud::ShowGameOver();
  TervaneAudio::PlaySFX("FAIL", 1);
}

void GameManager::OnCorrectQAAnswer(const std::string& questionId) {
  ProjectAnalytics::OnAnswerQuestion(questionId, true, Reported().region, Reported().number);
  SwitchState(eGameState::REVIVE);
}

void GameManager::OnWrongAnswer(const std::string& questionId) {
  ProjectAnalytics::OnAnswerQuestion(questionId, false, Reported().region, Reported().number);
  FrontEndManager::LoadFrontEnd();
}

void GameManager::OnRevive() {
  if (_player) _player->OnRevive();
  if (_boat) ReleaseHook();
  _health = GameData::Current()._maxHealth;
  // Goes to STAGE_PLAY rather than STAGE_START, so the stage's own start is not run again.
  SwitchState(eGameState::STAGE_PLAY);
}

void GameManager::OnQuit() {
  ProjectAnalytics::OnLevelQuit(Reported().region, Reported().number,
                                IsEndless() ? "pindrel" : "level", _pIsSettingsQuit);
  FrontEndManager::LoadFrontEnd();
}

void GameManager::ReportLevelEnded(ReportedLevel level, const std::string& levelType,
                                   int stars) const {
  ProjectAnalytics::OnLevelEnded(level.region, level.number, levelType, /*passed=*/true, stars,
                                 _numTrashPilesSmashed, _numSpeedBoostsUsed, _numFishCollected);
}

}  // namespace sandfin
