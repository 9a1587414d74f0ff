/*
 * Builds short levels from a few placed objects and checks what they do to the shark and to the
 * counts of the run. The level tests start through PlayLevel; the two at the end go through
 * PlayEndless, which has to write its scenes and set the tuning values before the mode is entered.
 * Positions and waiting times belong together, so moving an object can change what a test proves.
 */
#include "engine/canvas/image.h"
#include "game/bay_test.h"
#include "game/level/hud.h"
#include "game/pickups/pickups.h"
#include "screens/hud/screen_overlay_qte.h"

namespace sandfin {
namespace {

using enum eLevelObjectiveType;
using testing::ElementsAre;
using LevelObjectsTest = BayTest;

TEST_F(LevelObjectsTest, PlanktonGivesUpItsPreyOnlyOnce) {
  PlayLevel(Put("level/plankton", 0, 6,
                Format(R"("children": [{} {{"name": "Light"}}],)", StillFish(0, 2))),
            R"("Objectives": [["SWIM_THROUGH_PLANKTON", 2]],)");
  EXPECT_FALSE(FindObject("Fish"));
  SwimUntil(kAhead, HasPreyInRange);
  GameManager::OnAttackBtnPressed();
  Seconds(1);
  ASSERT_EQ(Game()._pNumFishCollected(), 1);
  // Leaving and coming back must neither bring a second fish nor raise the count, which stays at 1
  // of the 2 that the objective asks for.
  SwimTo(0);
  SwimTo(6);
  EXPECT_FALSE(FindObject("Fish"));
  EXPECT_EQ(Game().GetObjectiveProgress(SWIM_THROUGH_PLANKTON), 1);
}

TEST_F(LevelObjectsTest, JunkFallsAsTheSharkNearsAndAGhostNetEndsEvenABoost) {
  PlayLevel(Put("hazards/bike", 6, 20, R"("name": "Bike",)") + Put("hazards/ghost_net", 0, 30));
  const Transform& bike = FindObject("Bike")->GetTransform();
  EXPECT_EQ(bike.Position().y, 10);
  SwimTo(10);
  Seconds(3);
  EXPECT_NEAR(bike.Position().y, 0.7, 0.7);
  Game().OnSpeedBoostPressed();
  EXPECT_TRUE(RunUntil(IsLost, 2.5));
}

TEST_F(LevelObjectsTest, OnlyACrossingAvoidsAHookAndABoostSlipsPastIt) {
  PlayLevel(Trawler(10), R"("Objectives": [["AVOID_HOOK", 9]],)");
  SwimTo(6.5F);
  // The turn at 6.5 stays short of the hook at 10, so nothing counts yet; the later swim to 18
  // passes it and counts once.
  SwimTo(2);
  EXPECT_EQ(Game().GetObjectiveProgress(AVOID_HOOK), 0);
  Game().OnSpeedBoostPressed();
  SwimTo(18);
  EXPECT_FALSE(IsHooked());
  EXPECT_EQ(Game().GetObjectiveProgress(AVOID_HOOK), 1);
}

TEST_F(LevelObjectsTest, ASecondHookDoesNotBiteUnderTheFirstOnesOverlay) {
  PlayLevel(Trawler(8) + Trawler(20), R"("Objectives": [["AVOID_HOOK", 1]],)");
  SwimUntil(kAhead, IsHooked);
  const Ref<ScreenOverlayQTE> qte = ScreenOverlayQTE::_pInstance();
  ASSERT_TRUE(RunUntil([&] { return qte->GetCurrentAccuracy() == eQteAccuracy::PERFECT; }));
  player.Tap("BtnFire");
  ASSERT_TRUE(RunUntil(std::not_fn(IsHooked)));

  Shark().TelePort({0, 0, 19});
  Frames(3);
  // The second bite can only be ruled out while the first struggle's overlay is still up, so the
  // test stops here if it has closed.
  ASSERT_TRUE(Hud::IsQteShowing());
  EXPECT_FALSE(FindObject("Mouth/Hook"));

  // It was caught once, so the finish does not count as avoiding either.
  Shark().TelePort({0, 0, 10});
  Frames(3);
  Shark().TelePort({0, 0, 60.5F});
  ASSERT_TRUE(RunUntil(IsWon));
  EXPECT_FALSE(Game().IsObjectiveComplete(AVOID_HOOK));
}

TEST_F(LevelObjectsTest, LettersGetTheScarcePlacesFirstAndAFullSharkLeavesABoostLying) {
  PlayLevel(Put("level/boost_spot", 0, 5) + Put("level/boost_spot", 0, 20) +
                R"({"name": "Spot", "position": [20, 3, 0], "PickupSpawner": {}},)",
            R"("Letters": "A", "MolluscsMinMax": 2, "SpeedMinMax": 2,)");
  // One letter, two molluscs and two boosts want three places, so 5 - 3 = 2 go without.
  EXPECT_EQ(TakeLog("[GameManager]  TrySpawnPickup - not enough spawners"), 2);
  EXPECT_EQ(FindFirst<PickupLetter>()->GetTransform().Position(), Vec3(20, 0, 0));
  SwimTo(24);
  EXPECT_EQ(Game()._pNumSpeedBoosts(), 3);
  EXPECT_EQ(FindAll<PickupSpeedBoost>().size(), 1);
}

class EndlessTest : public BayTest {
 protected:
  /// Starts a second run, in a bay with these things.
  void PlayEndless(std::string_view things) {
    WriteLevel(things);
    WriteContent("scenes/Pindrel.json", R"({"template": "scenes/Bay.json"})");
    StartQuietly();
    GameData& data = GameData::Current();
    data._pindrelTime = 20;
    data._pindrelCheckpointTime = 2;
    data._pindrelCheckpointScore = 100;
    // At 0.25 a second a full bar lasts 4 seconds, which is why a pause of 4.1 seconds ends a
    // combo.
    data._pindrelComboBarSpeed = 0.25F;
    data._pindrelCombosMax = 3;
    data._pindrelNumCheckpoints = 1;
    // Checkpoints stand 8 apart, so a reach of 11.5 takes in the next one but not the one after
    // it, 16 away.
    data._pindrelMinMaxCheckpointDistance = {0, 11.5F};
    PlayerProfile::OnShownPindrelInfoPopup();
    GameManager::_pIsNetPaused(true);
    FrontEndManager::PlayPindrel();
    player.Until(GameManager::IsPlaying, "the run");
  }

  int ScoreOfNextCheckpoint() {
    const int before = Game()._pPindrelScore();
    SwimUntil(kAhead, [before] { return Game()._pPindrelScore() > before; });
    return Game()._pPindrelScore() - before;
  }
};

// The checkpoint just passed is always in reach too: were it picked again, the row would end there.
TEST_F(EndlessTest, QuickCheckpointsBuildAComboUpToItsCapAndBuyTime) {
  std::string row;
  for (const float z : {8, 16, 24, 32, 40}) row += Put("level/checkpoint", 0, z);
  PlayEndless(row);
  const double start = Time::Now();
  std::vector<int> scores;
  for (int i = 0; i < 4; ++i) scores.push_back(ScoreOfNextCheckpoint());
  Seconds(4.1);
  EXPECT_EQ(Part<Image>("Charges")->FillAmount(), 1);
  scores.push_back(ScoreOfNextCheckpoint());
  // The factor grows to its cap of 3 and falls back to 1 after the pause; the sum, 1000, is the
  // best score checked below.
  EXPECT_THAT(scores, ElementsAre(100, 200, 300, 300, 100));
  EXPECT_EQ(Game()._pNumSpeedBoosts(), 3);

  ASSERT_TRUE(RunUntil(IsLost, 30));
  // 20 seconds at the start and 2 for each of the 5 checkpoints make 30.
  EXPECT_NEAR(Time::Now() - start, 20 + 5 * 2, 0.1);
  player.UntilScreen("ScreenGameOver");
  EXPECT_EQ(PlayerProfile::GetPindrelBestScore(), 1000);
}

TEST_F(EndlessTest, AHookEndsTheRunWithoutAStruggle) {
  PlayEndless(Trawler(8));
  SwimUntil(kAhead, IsHooked);
  EXPECT_TRUE(IsLost() && !Hud::IsQteShowing());
  player.Tap("BtnQuit");
  player.UntilScreen("ScreenRegionSelect");
}

}  // namespace
}  // namespace sandfin
