/*
 * Carries the player from region to level and back, through static state that outlives the scenes.
 * Choosing a region finds its data, choosing a level looks that level up in the region's data, and
 * playing loads the scene it names. On return, `Open` uses the region still selected to go back to
 * its map. The scene changes here go through `LoadScene`, which keeps the loading screen up until
 * the delay has run out and the pictures are ready.
 */
#include "game/flow/front_end_manager.h"

#include "framework/startup/scene_loader.h"
#include "game/data/game_data.h"
#include "game/flow/lessons.h"
#include "game/flow/menus.h"
#include "game/flow/project_analytics.h"
#include "game/level/game_manager.h"
#include "game/profile/player_profile.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

Task<> FrontEndManager::Open() {
  // `LoadScene` is still preparing pictures at this point, so nothing below may show a screen
  // until it has called `EndLoading`.
  co_await WaitWhile(Menus::IsHoldingScene);
  TervaneAudio::PlayMusic("MUSIC_FRONTEND", 1);

  // The tutorial level leaves its own region selected, which has no map, and buttons switched off.
  if (_pSelectedRegion == eMapRegion::FTUE) _pSelectedRegion = eMapRegion::UNDEFINED;
  Menus::RestoreButtons();

  if (_pSelectedRegion == eMapRegion::UNDEFINED) {
    Menus::ShowRegionSelect();
  } else {
    // The region is already the selected one, so this does not count as entering it and the map
    // opens without the comic.
    OnRegionSelected(_pSelectedRegion);
  }
  GameManager::_pIsPaused = false;
  GameManager::_pIsNetPaused(false);
  Lessons::StartMapFlow();
  _pHasDoneAppLaunchFlow = true;
}

void FrontEndManager::OnRegionSelected(eMapRegion region) {
  // The exchange yields the region selected before. Coming from UNDEFINED counts as entering,
  // which is when the comic plays; `OnExitRegion` sets UNDEFINED again, so the next choice plays
  // it once more.
  const bool isEntering = std::exchange(_pSelectedRegion, region) == eMapRegion::UNDEFINED;
  _pCurrentRegionData = GameData::Current().GetRegionData(region);
  if (!_pCurrentRegionData) {
    return Log::Error("[FrontEndManager]  OnRegionSelected - Region Data not found");
  }
  Menus::ConfigureRegionMap(region);
  if (isEntering && _pCurrentRegionData->ComicTemplate) {
    // Not awaited: the comic runs on after this returns and shows the map itself at its end, so
    // `ShowRegionMap` below must not run as well.
    PlayRegionComic(_pCurrentRegionData->ComicTemplate);
    return;
  }
  Menus::ShowRegionMap();
}

Task<> FrontEndManager::PlayRegionComic(Ref<SceneObject> comicTemplate) {
  // Asked for once the comic covers the screen before it, the map has its pictures drawn behind
  // the comic's while it is read, and the pictures of the screen that is gone leave the driver
  // before the map's come in.
  const Task<> comic = Menus::PlayComic(comicTemplate);
  // The condition also does work: each check made while the comic is shown asks for the map's
  // pictures again. Whether they are ready is ignored, as the comic's end alone stops the wait.
  co_await WaitUntil([&] {
    if (Menus::IsComicShown()) Menus::PrepareFrontEndScreen(/*isRegionMap=*/true);
    return comic.IsDone();
  });
  co_await comic;
  Menus::ShowRegionMap();
}

void FrontEndManager::OnExitRegion() {
  _pSelectedRegion = eMapRegion::UNDEFINED;
  Menus::ShowRegionSelect();
}

void FrontEndManager::OnLevelSelected(int levelIndex, int displayNumber) {
  _pSelectedLevelIndex = levelIndex;
  _pDisplayLevel = displayNumber;
  if (!_pCurrentRegionData) return;
  _pCurrentLevelData = _pCurrentRegionData->GetlevelData(levelIndex);
  if (!_pCurrentLevelData) return;
  if (!_pCurrentLevelData->IsFactoid) return Menus::ShowLevelStart();

  Menus::ShowFactoid(*_pCurrentLevelData);
  // Recorded before the map is configured again, so that the map is set up from the new progress.
  PlayerProfile::OnLevelComplete(_pSelectedRegion, levelIndex, 0);
  Menus::ConfigureRegionMap(_pSelectedRegion);
  // The level counts from 1 and the factoid id from 0: index 4 is sent as level 5 with id 4.
  ProjectAnalytics::OnFactoidComplete(_pSelectedRegion, levelIndex + 1, levelIndex, false);
}

bool FrontEndManager::IsFactoidLevel(eMapRegion region, int levelIndex) {
  const auto regionData = GameData::Current().GetRegionData(region);
  // A region or level without data counts as no factoid.
  const auto level = regionData ? regionData->GetlevelData(levelIndex) : nullptr;
  return level && level->IsFactoid;
}

Task<> FrontEndManager::OnPlayButtonPressed() {
  ProjectAnalytics::OnLevelStart(_pSelectedRegion, _pSelectedLevelIndex + 1, "level");
  if (_pCurrentLevelData && _pCurrentLevelData->ComicTemplateStart) {
    co_await Menus::PlayComic(_pCurrentLevelData->ComicTemplateStart, /*isLoadingNext=*/true);
  }
  PlayLevel();
}

void FrontEndManager::PlayLevel() {
  _pGameMode = eGameMode::LEVELS;
  LoadScene(_pCurrentLevelData ? _pCurrentLevelData->SceneName : "");
}

void FrontEndManager::PlayPindrel() {
  _pGameMode = eGameMode::PINDREL;
  // With the campaign choice cleared, the front end opens on the region select after this mode,
  // not on a map.
  _pSelectedRegion = eMapRegion::UNDEFINED;
  _pCurrentLevelData = nullptr;
  _pCurrentRegionData = nullptr;
  LoadScene(GlobalDefines::SCENE_PINDREL);
}

void FrontEndManager::LoadFrontEnd() { LoadScene(GlobalDefines::SCENE_FRONT_END); }

// The name is taken by value because callers drop the task and carry on; a reference to their
// string could dangle after the first suspension.
Task<> FrontEndManager::LoadScene(std::string sceneName) {
  co_await Menus::ShowLoading();
  co_await SceneLoader::LoadScene(sceneName);
  // The timer is a static member so that `SkipLoadingDelay` can end this loop from outside by
  // setting it to 0. Drawing starts during the delay, which leaves less to wait for afterwards.
  for (_loadingDelayTimer = GetLoadingDelay(); _loadingDelayTimer > 0;) {
    PrepareWhatLoadingHides(sceneName);
    _loadingDelayTimer -= Time::Delta();
    co_await NextFrame();
  }
  co_await WaitUntil([&] { return PrepareWhatLoadingHides(sceneName); });
  co_await Menus::EndLoading();
}

// FTUE counts as no region here because `Open`, which resets it, is still held back by the loading
// screen.
bool FrontEndManager::PrepareWhatLoadingHides(const std::string& sceneName) {
  const bool isUp = Menus::PrepareShownScreens();
  if (sceneName != GlobalDefines::SCENE_FRONT_END) return isUp;
  // As `Open` decides.
  const bool opensMap =
      _pSelectedRegion != eMapRegion::UNDEFINED && _pSelectedRegion != eMapRegion::FTUE;
  // `isUp` was worked out beforehand and stands on the right, so both sets of pictures are asked
  // for even while one of them is not ready.
  return Menus::PrepareFrontEndScreen(opensMap) && isUp;
}

// `Open` sets the flag at its end, after the loading screen has let go, so the first load of the
// front end still gets the delay of 1.
float FrontEndManager::GetLoadingDelay() {
  return _pHasDoneAppLaunchFlow ? GameData::Current()._loadingDelay : 1;
}

}  // namespace sandfin
