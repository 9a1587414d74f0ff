#include "game/prey/prey.h"
#include "support/level_test.h"

namespace sandfin {
namespace {

using CampaignTest = LevelTest;

// A net's lane is laid over the shark wherever it swims: it takes the fish in its way, and a shark
// that lay hidden must leave it under the eyes of any fish that watches. So a hunt leaves room for
// two fish lost through no fault of the player's.
TEST_F(CampaignTest, EveryHuntOfThePackHasTwoFishToSpare) {
  StartQuietly();
  int hunts = 0;
  for (const std::shared_ptr<RegionData>& region : GameData::Current()._regionData) {
    for (int index = 0; index < std::ssize(region->LevelData); ++index) {
      const LevelData& level = region->LevelData[index];
      const LevelObjective* hunt =
          FindRecord(level.Objectives, eLevelObjectiveType::HUNT_PREY, &LevelObjective::Type);
      if (!hunt) continue;
      ++hunts;
      EnterLevel(region->Region, index);
      EXPECT_GE(std::ssize(GameManager::AllPrey()), hunt->Value + 2) << level.SceneName;
    }
  }
  EXPECT_GT(hunts, 0);
}

}  // namespace
}  // namespace sandfin
