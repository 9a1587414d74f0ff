/*
 * Plays levels from loading to their end and checks the order of game states, the screens that
 * follow and what the profile gains. A test first writes or plays a level, then steers the shark
 * by swimming, by teleporting or through the autopilot, and finally checks the outcome. The
 * recorded states pile up, so tests clear them before the stretch they want to check. Many tests
 * pause the net, which would otherwise come for the shark and could end the run.
 */
#include "framework/utility/game_extensions.h"
#include "game/bay_test.h"
#include "game/effects/effect_pool_manager.h"
#include "game/flow/menus.h"
#include "game/hazards/net.h"
#include "game/level/hud.h"
#include "game/prey/prey.h"
#include "playtest/autopilot.h"
#include "playtest/wayfinding.h"

namespace sandfin {
namespace {

using enum eGameState;
using testing::ElementsAre;

constexpr auto kRegion = eMapRegion::REGION_1;

class LevelFlowTest : public BayTest {
 protected:
  void PlayErrands() {
    // One errand of each kind, with two letter spots for the two letters. All of them lie 12 or 14
    // to the side, so a swim straight up the middle passes them by.
    PlayLevel(Put("level/letter_spot", -12, 10) + Put("level/letter_spot", 12, 22) +
                  Put("level/mollusc_spot", -12, 30) + Put("hazards/trash_pile", 14, 40) +
                  StillFish(-14, 44),
              R"("Letters": "oö", "MolluscsMinMax": 1, "MolluscBonus": 70, "Objectives": [
                 ["REACH_EXIT", 1], ["HUNT_PREY", 1], ["SMASH_TRASH_PILES", 1]],)");
  }

  /// Runs until the game-over screen comes up, and gives the seconds that took.
  double SecondsOfDying() {
    // The time counts from the call, so call this as soon as the level is lost.
    const double start = Time::Now();
    player.Until([] { return Tester::IsShowing("ScreenGameOver"); }, "the game-over screen");
    return Time::Now() - start;
  }

  void ExpectToSwimOn() {
    player.UntilScreen("ScreenGame");
    EXPECT_EQ(Game()._pHealth(), 100);
    // A net takes the shark's visual along as its own child, so a revive has to hand it back.
    EXPECT_EQ(Shark()._pVisual()->Parent(), Ref(&Shark().GetTransform()));
    // Swims back rather than ahead, away from an obstacle that caused the death, such as the trash
    // pile at z = 7.
    SwimTo(Place().z - 5);
    EXPECT_TRUE(GameManager::IsPlaying());
  }

  /// Shows a net's lane across the bay, as it does around the shark when the shark is at this z.
  void ShowLaneAt(float z) {
    Shark().TelePort({0, 0, z});
    Game().SwitchNetState(eNetState::DANGER_ZONE);
  }

  void Quit() {
    Game().SwitchState(QUIT);
    player.UntilScreen("ScreenRegion");
  }
};

TEST_F(LevelFlowTest, AStraightRunEarnsOneStarAndTheNextLevelStartsAfresh) {
  PlayErrands();
  GameManager::_pIsNetPaused(true);
  player.Tap("BtnBoost");
  SwimUntil(kAhead, IsWon);
  EXPECT_THAT(states, ElementsAre(OPENING_CUTSCENE, STAGE_START, STAGE_PLAY, STAGE_COMPLETE,
                                  LEVEL_COMPLETE));
  EXPECT_EQ(PlayerProfile::GetNumStarsForLevel(kRegion, 0), 1);
  // The profile starts with 50, and the level's bonus adds 70.
  EXPECT_EQ(PlayerProfile::GetMolluscsAmount(), 50 + 70);
  player.Tap("BtnNext");
  DismissUntil(player, "ScreenRegion");

  EnterLevel(kRegion, 1);
  // The pause was set in the level before and must not carry over, nor may the boost spent there
  // be missing below.
  EXPECT_FALSE(GameManager::_pIsNetPaused());
  EXPECT_EQ(Game()._pNumSpeedBoosts(), 2);
  // Starts near the exit to save most of the swim.
  Shark().TelePort({0, 0, 50});
  SwimUntil(kAhead, IsWon);
  EXPECT_EQ(PlayerProfile::GetNumStarsForLevel(kRegion, 1), 3);
}

TEST_F(LevelFlowTest, SwimmingToSomethingThatGoesOnTheWayFails) {
  PlayLevel(R"({"name": "Buoy", "position": [0, 0, 50]},)");
  GameManager::_pIsNetPaused(true);
  const Ref<SceneObject> buoy = FindObject("Buoy");
  // Without the buoy the swim could fail for the wrong reason, so its presence is settled first.
  ASSERT_TRUE(buoy);
  // Half a second is too short to swim 50 units, so the buoy goes while the shark is on its way.
  GameExtensions::DoWithDelay(GameManager::_pPlayer(), [buoy] { Destroy(buoy); }, 0.5F);
  EXPECT_THROW(Autopilot(player).SwimTo(buoy), PlayError);
}

TEST_F(LevelFlowTest, EveryLetterAndObjectiveEarnThreeStars) {
  PlayErrands();
  GameManager::_pIsNetPaused(true);
  Autopilot(player).Play();
  // The letters come back in upper case. Comparing UTF-32 makes Ö a single character.
  EXPECT_EQ(Game()._pCollectedLetters(), U"OÖ");
  EXPECT_EQ(PlayerProfile::GetNumStarsForLevel(kRegion, 0), 3);
  EXPECT_EQ(PlayerProfile::GetMolluscsAmount(), 50 + 10 + 10 + 70);  // A mollusc and a fish.
  // The event counts levels from 1, while the profile above counts the same level as 0.
  EXPECT_EQ(TakeLog("LevelEnded, eventData={Region=REGION_1, LevelNumber=1, LevelType=level, "
                    "LevelPassed=True, StarRating=3, TrashPilesSmashed=1, SpeedBoostsUsed=1, "
                    "FishCollected=1}"),
            1);
}

TEST_F(LevelFlowTest, StagesComeInTheOrderOfTheirNames) {
  // The level lists Stage2 first, so following the order of the file would start with the wrong
  // one.
  PlayLevel(Put("level/stage", 0, 16, R"("name": "Stage2",)") +
            Put("level/stage", 0, 8, R"("name": "Stage1",)"));
  states.clear();
  SwimTo(11);
  EXPECT_THAT(states, ElementsAre(STAGE_COMPLETE, STAGE_START, STAGE_PLAY));
  // Swimming back past the finished stage must not open it again.
  SwimTo(5);
  EXPECT_EQ(Game()._pCurrentStageIndex(), 1);
  EXPECT_TRUE(FindObject("Stage2/Exit"));
  EXPECT_FALSE(FindObject("Stage1/Exit"));
}

TEST_F(LevelFlowTest, HitsDrainTheHealthAndAReviveGivesItBackWithoutTheUpgrade) {
  WriteLevel(Put("hazards/trash_pile", 0, 7));
  StartQuietly();
  UpgradeManager::IncreaseUpgradeLevel(eUpgradeType::EXTRA_LIFE);
  EnterLevel();
  GameManager::_pIsNetPaused(true);
  // Each hit costs 25. The upgrade raises the start to 125, so it takes five hits, not four, to
  // reach 0.
  for (const float left : {100, 75, 50, 25, 0}) {
    // A hit makes the shark invulnerable for a while, and a collision during that time would not
    // count.
    ASSERT_TRUE(RunUntil([] { return !Shark()._pIsInvulnerable(); }));
    // Back before the pile at z = 7, so that swimming ahead runs into it again.
    Shark().TelePort(Vec3(0));
    SwimUntil(kAhead, [] { return Shark()._pIsInvulnerable(); });
    EXPECT_EQ(Game()._pHealth(), left);
    EXPECT_EQ(IsLost(), left == 0);
  }
  EXPECT_NEAR(SecondsOfDying(), 4, 0.2);
  player.Tap("BtnRevive");
  ExpectToSwimOn();
  // The maximum keeps the upgrade's 25, although the revive has filled the health only to 100.
  EXPECT_EQ(Game()._pMaxHealth(), 125);
}

TEST_F(LevelFlowTest, TheNetComesTenSecondsAfterTheFirstInputAndTheQuizBringsTheSharkBack) {
  PlayLevel(StillFish(-12, 2), R"("NetSpawnChanceLeft": 0,)");
  const auto isWaiting = [] { return Game()._pNetState() == eNetState::WAITING; };
  // Time without any input must not count towards the ten seconds.
  Seconds(3);
  SwimFor(kAhead, 0.1);
  // With the 0.1 seconds of swimming this makes 9.8, just short of ten. The next 0.4 bring it to
  // 10.2.
  Seconds(9.7);
  EXPECT_TRUE(isWaiting());
  Seconds(0.4);
  EXPECT_FALSE(isWaiting());
  EXPECT_LT(Game()._pNetSpawnPosition().x, -20);

  ASSERT_TRUE(RunUntil(IsLost));
  // The net has taken over the shark's visual. ExpectToSwimOn checks that it comes back.
  EXPECT_EQ(Shark()._pVisual()->Parent(), Game()._pNet()->_pVisual());
  EXPECT_NEAR(SecondsOfDying(), 2, 0.2);
  player.Tap("BtnQuiz");
  player.Tap("BtnCorrect");
  ExpectToSwimOn();
  // The revive frees the shark alone: the fish stays caught and is gone from the bay.
  EXPECT_TRUE(GameManager::AllPrey().at(0)->_pIsCaughtInNet());
  EXPECT_FALSE(FindObject("Fish"));
}

TEST_F(LevelFlowTest, TheAutopilotLungesAtAFishBesideANetsLane) {
  PlayLevel(StillFish(0, 20));
  ShowLaneAt(0);
  // The lane is laid where the shark was, so the shark moves next to the fish only after that.
  Shark().TelePort({0, 0, 14});
  Autopilot(player).Play(2);
  EXPECT_EQ(Game()._pNumFishCollected(), 1);
}

TEST_F(LevelFlowTest, TheAutopilotDodgesANetOutOfAFishsSight) {
  // The shorter way out of the lane leads into the sight of a fish that looks this way.
  PlayLevel(StillFish(0, 8, 180));
  ShowLaneAt(-2.5F);
  Shark().TelePort({0, 0, 0});
  Autopilot(player).Play(3);
  // The lane's middle is at -2.5, so from 0 the near edge is ahead, towards the fish at 8. Ending
  // below -4.5 means that the shark took the longer way back.
  EXPECT_LT(Place().z, -4.5F);
  EXPECT_FALSE(GameManager::AllPrey().at(0)->_pIsEscaping);
}

TEST_F(LevelFlowTest, AHookThatIsNotShakenOffLosesTheLevelAndAReviveCutsItLoose) {
  PlayLevel(Trawler(10));
  SwimUntil(kAhead, IsHooked);
  EXPECT_TRUE(FindObject("Mouth/Hook"));
  // Nothing shakes the hook off here, so waiting is enough to lose.
  ASSERT_TRUE(RunUntil(IsLost));
  player.Tap("BtnRevive");
  ExpectToSwimOn();
  EXPECT_FALSE(FindObject("Mouth/Hook"));
}

TEST_F(LevelFlowTest, TheClockStopsForAPauseGainsByPreyAndEndsTheLevelOnce) {
  PlayLevel(StillFish(0, 4), R"("IsTimed": true, "LevelTime": 3, "PreyAddedTime": 2,)");
  const double start = Time::Now();
  GameManager::_pIsPaused = true;
  Seconds(4);
  GameManager::_pIsPaused = false;
  ASSERT_TRUE(RunUntil(HasPreyInRange));
  GameManager::OnAttackBtnPressed();
  ASSERT_TRUE(RunUntil(IsLost));
  // The level gives 3 seconds and the fish adds 2. The 4 seconds of the pause pass on the test's
  // clock but not on the level's, which makes 9 in all.
  EXPECT_NEAR(Time::Now() - start, 3 + 4 + 2, 0.1);
  // A result that comes in after the end must not end the level again. The single GAME_OVER entry
  // below confirms it.
  Game().OnQTEResult(eQteAccuracy::FAIL);

  states.clear();
  player.Tap("BtnRetry");
  player.UntilScreen("ScreenGame");
  EXPECT_EQ(TakeLog("SwitchState GAME_OVER"), 1);
  EXPECT_THAT(states, ElementsAre(OPENING_CUTSCENE, STAGE_START, STAGE_PLAY));
  // The fish eaten before the retry is back.
  EXPECT_TRUE(FindObject("Fish"));

  ASSERT_TRUE(RunUntil(IsLost));
  player.Tap("BtnQuit");
  player.UntilScreen("ScreenRegion");
  EXPECT_EQ(TakeLog("eventID=LevelQuit"), 1);
  EXPECT_FALSE(PlayerProfile::IsLevelComplete(kRegion, 0));
}

TEST_F(LevelFlowTest, ASharkThatDiesMidBlinkIsSeenAndAnExitOvertakesItsDeath) {
  PlayLevel();
  Game().OnPlayerCollideWithTrap(eTrapType::BIKE);
  // Waits for the moment when the blink hides the shark, so that death strikes while it is
  // invisible.
  ASSERT_TRUE(RunUntil([] { return !Shark()._pVisual()->Owner().IsActive(); }));
  Game().OnPlayerCollideWithTrap(eTrapType::NET);
  Frames(30);
  EXPECT_TRUE(IsLost() && Shark()._pVisual()->Owner().IsActive());

  Shark().TelePort({0, 0, 60.5F});
  // Dying in a net takes about 2 seconds, so 3 would be enough for the screen to come up if the
  // exit had not stopped it.
  EXPECT_FALSE(RunUntil([] { return Tester::IsShowing("ScreenGameOver"); }, 3));
  EXPECT_TRUE(IsWon());
}

TEST_F(LevelFlowTest, ALevelThatNoRegionListsPaysNothingAndStillLeadsHome) {
  WriteLevel();
  // The scene borrows the bay's template, but no region names it, so the game has no level data to
  // go with it.
  WriteContent("scenes/Stray.json", R"({"template": "scenes/Bay.json"})");
  StartQuietly();
  FrontEndManager::LoadScene("Stray");
  player.UntilScreen("ScreenGame");
  Game().OnSmashTrash();
  EXPECT_EQ(TakeLog("SmashedTrash, eventData={Region=UNDEFINED, Level=0"), 1);
  Shark().TelePort({0, 0, 55});
  SwimUntil(kAhead, IsWon);
  player.UntilScreen("ScreenRegionSelect");
  // This is the starting balance, so neither the smashed trash nor the win has paid anything.
  EXPECT_EQ(PlayerProfile::GetMolluscsAmount(), 50);
}

TEST_F(LevelFlowTest, TheTutorialRevivesEveryDeathAndCanBeQuitWithoutLevelData) {
  WriteLevel();
  WriteContent("data/regions/tutorial.json", R"({"type": "RegionData", "Region": "FTUE"})");
  WriteContent("scenes/Level_Ftue.json", R"({"template": "scenes/Bay.json"})");
  StartQuietly();
  FrontEndManager::LoadScene("Level_Ftue");
  player.UntilScreen("ScreenGame");
  states.clear();
  Game().OnPlayerCollideWithTrap(eTrapType::NET);
  // Just past the 2 seconds that dying in a net takes, so the revive has come without a tap on any
  // button.
  Seconds(2.1);
  EXPECT_THAT(states, ElementsAre(GAME_OVER, REVIVE, STAGE_PLAY));
  ExpectToSwimOn();
  // The Quit helper would wait for ScreenRegion, but the tutorial leads back to the choice of
  // regions.
  Game().SwitchState(QUIT);
  player.UntilScreen("ScreenRegionSelect");
  EXPECT_EQ(TakeLog("LevelQuit, eventData={Region=FTUE, LevelNumber=0"), 1);
}

// A point in a level at which to leave it: the name labels failures, and the function brings the
// running level there.
struct Moment {
  const char* name;
  std::function<void()> reach;
};

TEST_F(LevelFlowTest, ALevelCanBeLeftAtAnyMomentAndLeavesNothingBehind) {
  PlayLevel(StillFish(0, 4) + Trawler(20) + Put("hazards/trash_pile", 20, 0));
  // A failed ASSERT inside a lambda ends only the lambda, so the loop below would still go on to
  // leave the level.
  const auto hunt = [this] {
    ASSERT_TRUE(RunUntil(HasPreyInRange));
    GameManager::OnAttackBtnPressed();
    ASSERT_TRUE(Shark()._pIsAttackingPrey());
  };
  const auto moveTo = [this](Vec3 place, const std::function<bool()>& outcome) {
    Shark().TelePort(place);
    ASSERT_TRUE(RunUntil(outcome));
  };
  const Moment moments[] = {
      {"mid-lunge", hunt},
      {"on the hook", [&] { moveTo({0, 0, 19}, IsHooked); }},
      {"thrown back", [&] { moveTo({20, 0, 0}, [] { return Game()._pHealth() < 100; }); }},
      {"dying in the net", [] { Game().OnCatchPlayer(); }},
      {"just won", [&] { moveTo({0, 0, 60.5F}, IsWon); }},
      {"with tokens in flight",
       [] {
         Game().OnPickupMollusc(Place());
         Game().OnSpeedBoostCollected();
         Game().OnPreyCollected(eFishType::SHRIMP);
         Game().OnSpeedBoostPressed();
       }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    // Each moment starts from the level that the round before entered at its end.
    moment.reach();
    // The loading screen's fade would let the shorter moments pass, so the scene goes at once.
    Menus::ShowLoading();
    ASSERT_TRUE(LoadScene("FrontEnd"));
    EXPECT_EQ(EffectPoolManager::NumActiveFromPool(ePoolType::ELECTRICAL_SIGNAL), 0);
    states.clear();
    EnterLevel();
    // Leaves time for anything delayed by the old level to show up in the new one.
    Seconds(1);
    EXPECT_THAT(states, ElementsAre(OPENING_CUTSCENE, STAGE_START, STAGE_PLAY));
    EXPECT_TRUE(Tester::IsShowing("ScreenGame") && Hud::IsJoystickEnabled());
    EXPECT_FALSE(Hud::IsQteShowing() || GameManager::_pHasSpeedBoost());
    // The last moment both collects and uses boosts, so a count carried over could differ from the
    // fresh 2.
    EXPECT_EQ(Game()._pNumSpeedBoosts(), 2);
  }
}

TEST_F(LevelFlowTest, RepeatedLoadsGainNoObjects) {
  PlayErrands();
  std::vector<std::size_t> counts;
  for (int round = 0; round < 3; ++round) {
    // The fish lies at z = 44, so the shark starts 4 units short of it.
    Shark().TelePort({-14, 0, 40});
    ASSERT_TRUE(RunUntil(HasPreyInRange));
    GameManager::OnAttackBtnPressed();
    Seconds(1);
    Quit();
    EnterLevel();
    WaitOutObjectives();
    // Inactive components count too, or leftovers that are merely switched off would go unnoticed.
    counts.push_back(FindAll<Component>(/*includeInactive=*/true).size());
  }
  // Rounds are compared with the first reload, not with the first load, so whatever is created
  // once and kept does not count as growth.
  EXPECT_THAT(counts, testing::Each(counts.front()));
}

}  // namespace
}  // namespace sandfin
