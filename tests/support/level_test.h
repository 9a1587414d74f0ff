#pragma once

#include "game/data/game_data.h"
#include "game/flow/front_end_manager.h"
#include "game/level/game_manager.h"
#include "game/shark/player.h"
#include "support/app_test.h"

namespace sandfin {

/// Runs a test in a level of its own: a wide bay on the pack's level base, with one exit at z = 60.
class LevelTest : public AppTest {
 protected:
  /// Puts the level first in region 1. `things` are further children of the scene, and `data`
  /// further members of its `LevelData`; each ends in a comma.
  void WriteLevel(std::string_view things = "", std::string_view data = "") {
    WriteContent("scenes/Bay.json",
                 Format(R"({{"template": "templates/level/base.json", "children": [
        {} {{"name": "EscapePoint", "position": [0, 0, 80]}},
        {{"name": "Sea", "template": "templates/seascape/region_1.json",
          "Terrain": {{"layout": {{"bays": [[0, 30, 60]]}}}}}},
        {{"name": "Stage9", "template": "templates/level/stage.json", "position": [0, 0, 60]}}]}})",
                        things));
    WriteContent("data/regions/region_1.json", Format(R"({{"type": "RegionData", "LevelData": [
        {{"Letters": "", "MolluscsMinMax": 0, "SpeedMinMax": 0, {} "SceneName": "Bay"}},
        {{"SceneName": "Bay", "Letters": "", "MolluscsMinMax": 0, "SpeedMinMax": 0}}]}})",
                                                      data));
  }

  /// Enters a level of the started app as the map would, and runs until it is being played.
  void EnterLevel(eMapRegion region = eMapRegion::REGION_1, int index = 0) {
    FrontEndManager::_pSelectedRegion = region;
    FrontEndManager::_pSelectedLevelIndex = index;
    FrontEndManager::_pCurrentRegionData = GameData::Current().GetRegionData(region);
    FrontEndManager::_pCurrentLevelData = FrontEndManager::_pCurrentRegionData->GetlevelData(index);
    const Ref<Player> lastShark = GameManager::_pPlayer();
    FrontEndManager::PlayLevel();
    player.Until([&] { return !lastShark && GameManager::IsPlaying(); }, "the level");
  }

  void PlayLevel(std::string_view things = "", std::string_view data = "") {
    WriteLevel(things, data);
    StartQuietly();
    EnterLevel();
  }

  static GameManager& Game() { return *GameManager::_pInstance(); }
  static Player& Shark() { return *GameManager::_pPlayer(); }
};

}  // namespace sandfin
