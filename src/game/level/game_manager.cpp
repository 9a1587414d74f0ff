/*
 * Prepares a level and drives its per-frame rules. OnCreate settles the mode and the net's pause
 * flag; SetUpLevel waits for menus and start-up work, gathers the creatures, and branches into the
 * endless mode or a campaign level before the first state is entered. From there OnFrame runs the
 * hunt, net, combo, boost and clock updates on the data that the set-up filled. Part of that data
 * is static and outlives the object, so OnDestroy resets it for the next level.
 */
#include "game/level/game_manager.h"

#include "engine/core/sort.h"
#include "engine/effects/feedback_player.h"
#include "engine/navigation/nav_grid.h"
#include "engine/render/volume.h"
#include "engine/scene/scenes.h"
#include "framework/startup/initialization_queue.h"
#include "framework/utility/text_helpers.h"
#include "game/data/game_data.h"
#include "game/effects/effect_pool_manager.h"
#include "game/flow/front_end_manager.h"
#include "game/flow/lessons.h"
#include "game/flow/menus.h"
#include "game/flow/project_analytics.h"
#include "game/fog/screen.h"
#include "game/hazards/net.h"
#include "game/level/hud.h"
#include "game/objects/level_stage.h"
#include "game/pickups/pickup_spawner.h"
#include "game/prey/prey.h"
#include "game/profile/upgrade_manager.h"
#include "game/shark/player.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

void GameManager::Describe(Type<GameManager>& type) {
  type.Base<TervaneComponentSingleton>()
      .Field("_numStartSpeedBoosts", &GameManager::_numStartSpeedBoosts)
      .Field("_speedBoostTime", &GameManager::_speedBoostTime)
      .Required("_preyEscapePoint", &GameManager::_preyEscapePoint)
      .Field("_fogOfWarVolume", &GameManager::_fogOfWarVolume)
      .Field("_fogOfWarManager", &GameManager::_fogOfWarManager)
      .Field("_preyVisionPfx", &GameManager::_preyVisionPfx)
      .Field("_obstacleMask", &GameManager::_obstacleMask)
      .Field("_onBoostFeedback", &GameManager::_onBoostFeedback)
      .Field("_netDangerZone", &GameManager::_netDangerZone)
      .Field("_netWarningLeft", &GameManager::_netWarningLeft)
      .Field("_netWarningRight", &GameManager::_netWarningRight)
      .Field("_net", &GameManager::_net);
}

bool GameManager::_pIsFtueLevel() { return Scenes::ActiveName() == GlobalDefines::SCENE_FTUE; }

bool GameManager::IsEndless() { return FrontEndManager::_pGameMode == eGameMode::PINDREL; }

GameManager::ReportedLevel GameManager::Reported() const {
  // Level numbers are one-based here: index 4 is reported as 5. Without region data the number is
  // 0 and the scene name picks the region.
  if (_regionData) return {_regionData->Region, FrontEndManager::_pSelectedLevelIndex + 1};
  return {_pIsFtueLevel() ? eMapRegion::FTUE : eMapRegion::UNDEFINED, 0};
}

std::string GameManager::GetLevelTimeFormatted() const {
  return TimeSpanExtensions::ToCompactString(TimeSpan::FromSeconds(_levelTime));
}

void GameManager::OnCreate() {
  LevelSingleton::OnCreate();
  // No front end has chosen the mode when the arena is started by itself.
  if (Scenes::ActiveName() == GlobalDefines::SCENE_PINDREL) {
    FrontEndManager::_pGameMode = eGameMode::PINDREL;
  }
  InitializeNet();
}

Task<> GameManager::SetUpLevel() {
  co_await WaitWhile(Menus::IsHoldingScene);
  if (!GlobalDefines::_pHasScreenFacade()) {
    Instantiate(Resources::LoadTemplate(RESOURCES_PLAY_FROM_GAME_SCENE));
    co_await InitializationQueue::RunInitialiseQueue();
    // The shark was made before the profile had been read.
    if (const Ref<Player> player = FindFirst<Player>()) player->ApplyUpgrades();
  }
  // Must come before either branch, since both the fog set-up and the checkpoint search use
  // _player.
  SetUpCreatures();

  if (IsEndless()) {
    InitialisePindrel();
    ProjectAnalytics::OnLevelStart(eMapRegion::UNDEFINED, 0, "pindrel");
  } else {
    FrontEndManager::_pGameMode = eGameMode::LEVELS;
    SetUpCampaignLevel();
  }
  SwitchNetState(eNetState::WAITING);
  // Set before the event, so subscribers that ask _pIsInitialized get true.
  _isInitialized = true;
  _OnInitialised.Raise();

  if (_pIsTimedLevel) Lessons::StartTimedLevel();
  if (const Ref<NavGrid> grid = NavGrid::Active()) grid->Scan();
  TervaneAudio::PlayMusic("MUSIC_GAME", 0);
  if (IsEndless()) {
    OnPindrelStart();
  } else {
    SwitchState(eGameState::OPENING_CUTSCENE);
  }
}

void GameManager::SetUpCreatures() {
  // Prey that plankton hides is inactive until the shark swims in.
  _allPrey = FindAll<Prey>(/*includeInactive=*/true);
  _player = FindFirst<Player>();
  for (const Ref<Prey>& prey : _allPrey) {
    if (!_preyVisionPfx) break;
    Transform& body = prey->GetTransform();
    prey->_pVisionPfx = Instantiate(_preyVisionPfx, {body, body.Position() + kUp});
    prey->_pVisionPfx->GetTransform().SetLocalEulerAngles({-90, 0, 0});
  }

  _numSpeedBoosts = _numStartSpeedBoosts;
  Hud::SetBoostSegments(_numSpeedBoosts, /*isTweened=*/false);
  const float extraLife = UpgradeManager::TryGetUpgradeValue(eUpgradeType::EXTRA_LIFE).value_or(0);
  // The upgrade is a fraction of the base: a base of 100 with 0.25 gives 125, and without the
  // upgrade the base stands.
  _health = _maxHealth = GameData::Current()._maxHealth * (1 + extraLife);
}

void GameManager::SetUpCampaignLevel() {
  for (const Ref<PickupSpawner>& spawner : FindAll<PickupSpawner>()) {
    (spawner->_pForceUse() ? _pickupSpawnersForced : _pickupSpawners).push_back(spawner);
  }
  // Fills _levelData, which the fog, objectives, clock and spawns below depend on.
  FindLevelData();
  SetUpFog();
  _stages = FindAll<LevelStage>();
  // The stage index follows from the object's name, so renaming a stage can move it; equal names
  // keep the order in which they were found.
  StableSortBy(_stages, &LevelStage::Name);

  if (_levelData) {
    _levelObjectives = _levelData->Objectives;
    _pIsTimedLevel = _levelData->IsTimed;
    _levelTime = _levelData->LevelTime;
    _preyAddedTime = _levelData->PreyAddedTime;
    InitialiseAndSpawnLetters();
    SpawnMolluscPickups();
    SpawnSpeedBoostPickups();
  }

  if (_pIsFtueLevel()) {
    ProjectAnalytics::OnLevelStart(eMapRegion::FTUE, FrontEndManager::_pSelectedLevelIndex, "Ftue");
  } else {
    ProjectAnalytics::OnLevelStart(Reported().region, Reported().number, "level");
  }
}

// Prefers the front end's selection. If that yields no region, the scene name decides, and the
// result is written back to FrontEndManager so that code reading the selection, such as the
// analytics calls, reports the same level.
void GameManager::FindLevelData() {
  const GameData& data = GameData::Current();
  _regionData = data.GetRegionData(FrontEndManager::_pSelectedRegion);
  if (_regionData) {
    _levelData = _regionData->GetlevelData(FrontEndManager::_pSelectedLevelIndex);
  } else if (const auto place = data.TryGetRegionDataFromSceneName(Scenes::ActiveName())) {
    _regionData = place->region;
    _levelData = FrontEndManager::_pCurrentLevelData = place->level;
    FrontEndManager::_pSelectedLevelIndex = place->index;
    FrontEndManager::_pSelectedRegion = place->region->Region;
    FrontEndManager::_pDisplayLevel = 0;
    // Factoid levels take no display number: at index 4, with one factoid level among 0 to 4, the
    // display level is 4.
    for (int index = 0; index <= place->index; ++index) {
      if (!FrontEndManager::IsFactoidLevel(_regionData->Region, index))
        ++FrontEndManager::_pDisplayLevel;
    }
  }
}

void GameManager::SetUpFog() {
  // Without level data the volume is switched off and the other fog objects are left as they are.
  if (_fogOfWarVolume) _fogOfWarVolume->Owner().SetActive(_levelData && _levelData->UseFoW);
  if (!_levelData) return;
  if (const auto screen =
          _fogOfWarVolume ? _fogOfWarVolume->GetComponent<FoW::FogOfWarScreen>() : nullptr) {
    screen->fogColor.Override(_levelData->FoWColour);
  }
  if (_fogOfWarManager) _fogOfWarManager->SetActive(_levelData->UseFoW);
  if (_player) _player->SetFoWRevealerEnabled(_levelData->UseFoWPlayerRevealer);
}

void GameManager::OnFrame() {
  if (_pIsPaused) return;
  if (IsPlaying()) {
    UpdateAttackRangeCheck();
    UpdateNet();
    if (IsEndless()) UpdateComboBar();
  }
  // Outside the playing check, so a boost that is still running when the stage ends times out as
  // usual.
  UpdateSpeedBoost();
  UpdateLevelClock();
}

void GameManager::UpdateLevelClock() {
  if (!IsPlaying() && _pGameState != eGameState::STAGE_COMPLETE) return;
  if (!IsEndless() && !_pIsTimedLevel) return;
  // Tested before the subtraction, so the level ends one frame after the time runs out: 0.01
  // seconds less a 0.016 frame leaves -0.006, and time added before the next check still saves the
  // level.
  if (_pIsOutOfTime()) return SwitchState(eGameState::GAME_OVER);
  _levelTime -= Time::Delta();
}

void GameManager::OnDestroy() {
  // A duplicate that is destroyed must not wipe the static state that the live instance uses.
  if (!IsTheInstance()) return;
  LevelSingleton::OnDestroy();
  EffectPoolManager::ReturnAllPools();
  if (TervaneAudio::Instance) TervaneAudio::StopAllLoopingSFX();
  Hud::CleanUpLetters();
  // Left to run, it would hand its result to the next level.
  Hud::CloseQte();
  _allPrey.clear();
  _pIsPaused = false;
  _pIsTimedLevel = false;
  _isInitialized = false;
  _pGameState = eGameState::NULL_;
  _player = nullptr;
}

}  // namespace sandfin
