/*
 * Runs the tutorial's lessons, both made-up ones that test the queue and real ones inside levels.
 * Begin starts a lesson by name, and Ends lets the game run until that lesson counts as complete
 * or the time is up. While it runs, a lesson may pause the game, hold the gauge or block the
 * stick, so many tests finish with ExpectNothingHeld to see that all of it was given back.
 * Completion is saved, which is why some tests span two launches and one wipes the data folder
 * between its rounds.
 */
#include "framework/lifecycle/global_events.h"
#include "game/hazards/net.h"
#include "game/hazards/trash_pile.h"
#include "game/prey/prey.h"
#include "playtest/autopilot.h"
#include "playtest/wayfinding.h"
#include "screens/hud/screen_layer_joystick.h"
#include "screens/hud/screen_overlay_qte.h"
#include "screens/tutorial/tervane_ftue.h"
#include "screens/tutorial/tutorial_overlays.h"
#include "support/level_test.h"

namespace sandfin {
namespace {

class TutorialTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The start scene with its splash, calls to action and first scene switched off, so that
    // nothing but the lessons under test gets in the way.
    WriteContent("scenes/QuietStart.json", R"({"template": "scenes/Start.json", "children": [
        {"name": "SplashScreen", "active": false}, {"name": "Splash", "active": false},
        {"name": "CallsToAction", "active": false}, {"name": "FirstScene", "active": false}]})");
  }

  static void Begin(const std::string& lesson) { TervaneFtue::StartModule("FtueModule" + lesson); }

  // With zero seconds this asks whether the lesson is complete already, which the tests use to
  // show that it is still going on.
  bool Ends(const std::string& lesson, double seconds = 1) {
    return RunUntil([&] { return TervaneFtue::IsModuleComplete("FtueModule" + lesson); }, seconds);
  }

  /// Leads into the hunt, whose prey is in range.
  Ref<Prey> BeginHunt() {
    // The fish keeps off its path and so stays beside the shark, where the hunt can find it.
    PlayLevel(R"({"template": "templates/prey/golden_redfish.json", "position": [3.5, 0, 4],
                  "children": [{"name": "Fish", "Prey": {"_usePath": false}}]},)");
    Begin("Move");
    player.TapAt({300, 200});
    player.Tap("BtnCloseTip");
    Seconds(1);
    return FindFirst<Prey>();
  }

  static void ExpectNothingHeld() {
    EXPECT_FALSE(GameManager::_pIsPaused);
    EXPECT_FALSE(ScreenOverlayQTE::_pInstance()->_pIsPaused());
    EXPECT_FALSE(ScreenLayerJoystick::_pIsInputBlocked);
    EXPECT_TRUE(ScreenLayerJoystick::_pIsJoystickEnabled);
    EXPECT_FALSE(ScreenOverlayFtue::IsInstanceShowing());
  }
};

// Starts by itself, but only once isReady is set; the flag is static so that the test can set it
// without having the instance.
struct EagerModule : FtueModuleBase {
  static inline bool isReady = false;
  bool AutoStart() const override { return true; }
  bool CanStart() const override { return isReady; }
  Task<> ExecuteAsync() override { co_await Delay(1); }
};

struct SlowModule : FtueModuleBase {
  Task<> ExecuteRoutine() override { co_await Delay(1); }
};

// Takes a hold on the game and then fails, so the hold can only be released by whatever runs the
// module.
struct BrokenModule : FtueModuleBase {
  Task<> ExecuteAsync() override {
    TurnOn([](bool isOn) { GameManager::_pIsPaused = isOn; });
    throw std::runtime_error("a broken lesson");
  }
};

// Cannot even be constructed. It has to count as complete, or what waits for it would wait
// forever.
struct UnmakableModule : FtueModuleBase {
  UnmakableModule() { throw std::runtime_error("no parts"); }
};

TEST_F(TutorialTest, RunsEachModuleOnceAndInTurnWhateverBecomesOfIt) {
  // Registered before the start, because the modules are made while the app starts.
  TervaneFtue::RegisterModules<EagerModule, SlowModule, BrokenModule, UnmakableModule>();
  StartQuietly();
  EXPECT_EQ(TakeLog("Failed to instantiate FTUE module"), 1);
  EXPECT_TRUE(TervaneFtue::IsModuleComplete<UnmakableModule>());
  std::vector<std::string> started;
  TervaneGlobalEvents::OnFtueModuleStart.Subscribe(
      [&](const std::string& id) { started.push_back(id); });

  // The eager one runs from the queue, and is meanwhile queued again, ahead of the broken one.
  TervaneFtue::StartModule<SlowModule>();
  TervaneFtue::StartModule<EagerModule>();
  TervaneFtue::StartModule<EagerModule>();
  // Two requests while the slow module runs make only one entry in the log.
  EXPECT_EQ(TakeLog("Queued module"), 1);
  EagerModule::isReady = true;
  // The slow module takes the first second, so the eager one is still running when the broken one
  // is asked for.
  Seconds(1.5);
  TervaneFtue::StartModule<BrokenModule>();
  Seconds(1);
  // Already complete, so this request must not add a second start to the list.
  TervaneFtue::StartModule<SlowModule>();

  using testing::EndsWith;
  EXPECT_THAT(started, testing::ElementsAre(EndsWith("SlowModule"), EndsWith("EagerModule"),
                                            EndsWith("BrokenModule")));
  EXPECT_EQ(TakeLog("a broken lesson"), 1);
  EXPECT_TRUE(TervaneFtue::IsModuleComplete<BrokenModule>());
  EXPECT_FALSE(GameManager::_pIsPaused);
}

TEST_F(TutorialTest, KeepsFinishedLessonsButNotTheOneOnWhichTheWindowClosed) {
  const char* trigger = R"({"name": "Lesson", "template": "templates/level/lesson.json",
      "position": [0, 0, 20], "FtueModuleStartTrigger": {"_module": "FtueModuleMolluscs"}},)";
  InEarlierLaunch([&] {
    PlayLevel(trigger);
    Shark().TelePort({0, 0, 20});
    player.UntilScreen("ScreenOverlayFtue");
    ASSERT_TRUE(Ends("Molluscs", 5.5));
    // The second lesson is left open when the launch ends, so it must not be saved as complete.
    Begin("BreakWall");
    player.UntilScreen("ScreenOverlayFtue");
  });
  PlayLevel(trigger);
  // With its lesson finished, the trigger is no longer in the level when that is loaded again.
  EXPECT_FALSE(FindObject("Lesson"));
  EXPECT_FALSE(TervaneFtue::IsModuleComplete("FtueModuleBreakWall"));
}

class LeftLessonTest : public TutorialTest, public testing::WithParamInterface<const char*> {};

TEST_P(LeftLessonTest, EndsWithItsLevelAndHoldsNothingInTheNext) {
  PlayLevel();
  Begin(GetParam());
  // Waits in the queue behind the lesson under test, and must get its turn in the next level.
  Begin("MiniMap");
  Seconds(1.5);
  ASSERT_FALSE(Ends(GetParam(), 0));
  // Enters a level anew while the lesson is still open, which has to end it and release what it
  // holds.
  EnterLevel();
  EXPECT_TRUE(Ends(GetParam()));
  EXPECT_TRUE(Ends("MiniMap", 6));
  ExpectNothingHeld();
  EXPECT_FALSE(GameManager::_pIsNetPaused());
}

INSTANTIATE_TEST_SUITE_P(Lessons, LeftLessonTest,
                         testing::Values("Hook", "SpeedBoost", "Trash", "Trawler", "TimedLevel",
                                         "Upgrade"));

TEST_F(TutorialTest, HuntFreesTheStickWhileItsPreyIsAwayAndEndsWhenItIsGone) {
  const Ref<Prey> prey = BeginHunt();
  EXPECT_FALSE(ScreenLayerJoystick::_pIsJoystickEnabled);
  // More than 20 units from the prey, so the shark must be free to steer back to it.
  Shark().TelePort({0, 0, -20});
  Frames(3);
  EXPECT_TRUE(ScreenLayerJoystick::_pIsJoystickEnabled);
  Shark().TelePort({0, 0, 0});
  Frames(3);
  EXPECT_FALSE(ScreenLayerJoystick::_pIsJoystickEnabled);

  // The prey goes without being eaten, and the lesson must not wait for it.
  prey->Owner().SetActive(false);
  EXPECT_TRUE(Ends("Hunt"));
  ExpectNothingHeld();
}

TEST_F(TutorialTest, TheFirstHookFreezesTheGaugeUnderItsTip) {
  PlayLevel();
  Game().OnPlayerCaughtOnHook(nullptr);
  // A gauge left running would have failed after about four seconds, so still playing after twenty
  // shows that it is frozen.
  Seconds(20);
  EXPECT_TRUE(GameManager::IsPlaying());
  player.Tap("BtnCloseTip");
  EXPECT_TRUE(Ends("Hook"));
  // The autopilot then answers the gauge, which has to be running again for the shark to get free.
  Autopilot(player).Play(8);
  EXPECT_FALSE(Shark()._pIsOnHook());
  ExpectNothingHeld();
}

TEST_F(TutorialTest, TrashSteersIntoThePileOnlyAsLongAsTheBoostLasts) {
  // The boost reaches a pile 12 units away but not one 70 away; the lesson has to end in both
  // cases.
  for (const float distance : {12.0F, 70.0F}) {
    InEarlierLaunch([&] {
      // Otherwise the second round would find the lesson completed by the first.
      std::filesystem::remove_all(DataFolder());
      // Doubled braces stand for single ones in the format string; the lone pair takes the
      // distance.
      PlayLevel(Format(R"({{"template": "templates/hazards/trash_pile.json",
                            "position": [{}, 0, 6]}},)",
                       distance));
      const Ref<TrashPile> pile = FindFirst<TrashPile>();
      player.Drag({300, 200}, {300, 260}, 0.1);
      Begin("Trash");
      player.Tap("BtnCloseTip");
      Seconds(1);
      player.Tap("BtnBoost");
      EXPECT_TRUE(Ends("Trash", 4));
      EXPECT_EQ(pile->_pHasBeenDestroyed(), distance < 20);
      ExpectNothingHeld();
    });
  }
}

TEST_F(TutorialTest, TrawlerSendsNetsUntilOneIsDodged) {
  StartQuietly();
  FrontEndManager::LoadScene("Level_Ftue");
  player.UntilScreen("ScreenLayerGameFtueControls");
  // With the prey gone the hunt has nothing to point at and is passed over, as the log confirms.
  FindFirst<Prey>()->Owner().SetActive(false);
  player.Drag({300, 200}, {300, 260}, 0.3);
  EXPECT_EQ(TakeLog("Closest prey not found"), 1);
  Shark().TelePort({0, 0, 54});
  player.Tap("BtnCloseTip");
  for (int net = 0; net < 2; ++net) {
    ASSERT_TRUE(RunUntil([] { return Game()._pNetState() == eNetState::DANGER_ZONE; }));
    // Puts the shark where the net comes down, so it is caught; play must then resume, twice,
    // without the tip showing again.
    Shark().TelePort(FindFirst<DangerZone>()->GetTransform().Position());
    ASSERT_TRUE(RunUntil([] { return GameManager::_pGameState == eGameState::GAME_OVER; }, 30));
    ASSERT_TRUE(RunUntil(GameManager::IsPlaying));
    EXPECT_FALSE(ScreenOverlayFtue::IsInstanceShowing());
  }
  ASSERT_FALSE(Ends("Trawler", 0));
  // Nothing moves the shark into the third net's way, so that one misses and completes the lesson.
  EXPECT_TRUE(Ends("Trawler", 20));
}

TEST_F(TutorialTest, TheMapCannotBeLeftBeforeTheHandPointsAtItsFirstLevel) {
  StartQuietly();
  FrontEndManager::LoadFrontEnd();
  player.Tap("BtnRegion1");
  DismissUntil(player, "ScreenRegion");
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObject("BtnBack")); }));
  // Tapped by its place on the screen, as the button is there but must not respond yet. That the
  // first level can still be tapped afterwards shows that the map stayed open.
  player.TapAt(Tester::CenterOf(*FindObject("BtnBack")));
  Seconds(3);
  player.Tap("BtnLevel1");
  EXPECT_TRUE(Ends("MapFlow"));
}

TEST_F(TutorialTest, MiniMapWaitsForItsLegendOnceThatIsOpen) {
  PlayLevel();
  Begin("MiniMap");
  player.Tap("BtnZoom");
  // Six seconds are enough for this lesson when its legend stays closed, so not ending here means
  // that it waits for the open legend.
  EXPECT_FALSE(Ends("MiniMap", 6));
  player.Tap("BtnCloseLegend");
  EXPECT_TRUE(Ends("MiniMap"));
  // The lesson must have ended because the legend closed, not because it gave up waiting.
  EXPECT_EQ(TakeLog("timed out"), 0);
}

}  // namespace
}  // namespace sandfin
