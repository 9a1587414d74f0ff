/*
 * Walks the screens before and between levels as a player would: splash, loading, area select,
 * map, comics and level start. The helpers build on each other: `OpenMap` calls `Open`, which
 * starts the game and shows the area select, then taps the first region and reads its comic. Wins
 * are entered in the profile before the area select is shown, since what is locked depends on
 * them. The tests then tap by name, run frames and check which objects can be found and what they
 * show.
 */
#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "game/data/game_data.h"
#include "game/flow/front_end_manager.h"
#include "game/flow/menus.h"
#include "game/flow/project_scene_loader.h"
#include "game/level/game_manager.h"
#include "game/profile/player_profile.h"
#include "screens/comics/screen_comic.h"
#include "screens/front_end/screen_layer_front_end_header.h"
#include "screens/front_end/screen_loading.h"
#include "screens/front_end/screen_region.h"
#include "screens/front_end/screen_region_select.h"
#include "screens/hud/screen_game.h"
#include "screens/hud/ui_objective.h"
#include "screens/results/notices.h"
#include "services/audio/tervane_audio.h"
#include "support/app_test.h"

namespace sandfin {
namespace {

using enum eMapRegion;

class FrontEndTest : public AppTest {
 protected:
  /// Shows the area select, with this many of the first region's levels won with two stars.
  void Open(int levelsDone = 0) {
    StartQuietly();
    for (int level = 0; level < levelsDone; ++level) {
      PlayerProfile::OnLevelComplete(REGION_1, level, 2);
    }
    FrontEndManager::_pHasDoneAppLaunchFlow = true;
    Menus::ShowRegionSelect();
    player.UntilScreen("ScreenRegionSelect");
  }

  // The first tap completes the comic and the second leaves it; `Tap` waits until the button takes
  // input.
  void ReadComic() {
    player.UntilScreen("ScreenComic");
    player.Tap("BtnComic");
    player.Tap("BtnComic");
  }

  void OpenMap(int levelsDone = 0) {
    Open(levelsDone);
    player.Tap("BtnRegion1");
    ReadComic();
    player.UntilScreen("ScreenRegion");
  }

  static std::string TextOf(std::string_view path) { return Part<Text>(path)->GetText(); }

  /// The second tap lands before the first has had its effect.
  void DoubleTap(std::string_view path) {
    // `Tap` twice would wait for the button to be free again; `TapAt` presses that point whatever
    // lies there.
    player.Tap(path);
    player.TapAt(Tester::CenterOf(*FindObject(path)));
  }

  template <class Screen>
  static Ref<ScreenBase> Up() {
    return Screen::_pInstance();
  }

  /// Counts the shows of a screen from now on.
  template <class Screen>
  const int& CountShows() {
    // The returned reference follows later shows. Every subscription in a test adds to the one
    // counter, so a second screen counted here would be mixed in.
    Screen::_pInstance()->_pOnShowScreen.Subscribe([this] { ++_shows; });
    return _shows;
  }

 private:
  int _shows = 0;
};

TEST_F(FrontEndTest, TheSplashHoldsTheStartUntilPlayAndTheFirstLoadShowsOnlyTheMaker) {
  Start("Start");
  player.UntilScreen("ScreenSplash");
  EXPECT_FALSE(FindObject("BtnPlay"));
  Seconds(5);
  EXPECT_TRUE(FindObject("FirstScene"));
  EXPECT_FALSE(FindObject("Copyright"));

  DoubleTap("BtnPlay");
  player.UntilScreen("ScreenLoading");
  EXPECT_TRUE(FindObject("Company"));
  EXPECT_FALSE(FindObject("TipPanel") || FindObject("BarPanel") || FindObject("BtnSkip"));
  EXPECT_GT(TervaneAudio::GetVolume(eMixerChannel::MASTER), 0);
  EXPECT_TRUE(RunUntil([] { return !Menus::IsLoadingShowing(); }));
  EXPECT_FALSE(FindObject("FirstScene"));
}

TEST_F(FrontEndTest, ALaterLoadShowsATipInSilenceAndCanBeSkippedAfterTwoSeconds) {
  Open();
  GameData::Current()._loadingDelay = 10;
  FrontEndManager::LoadFrontEnd();
  player.UntilScreen("ScreenLoading");
  Seconds(1.5);
  // Without its first letter the word matches with a capital or without.
  EXPECT_THAT(TextOf("TipPanel/Tip"), testing::HasSubstr("hark"));
  EXPECT_EQ(TervaneAudio::GetVolume(eMixerChannel::MASTER), 0);
  // 0.175 of ten seconds is 1.75: the 1.5 waited and the time the screen took to come in.
  EXPECT_NEAR(Part<Slider>("BarPanel/Bar")->Value(), 0.175, 0.02);
  EXPECT_FALSE(FindObject("BtnSkip"));

  player.Tap("BtnSkip");
  EXPECT_TRUE(RunUntil([] { return !Menus::IsLoadingShowing(); }, 1));
  EXPECT_GT(TervaneAudio::GetVolume(eMixerChannel::MASTER), 0);
}

TEST_F(FrontEndTest, ALoadingDelayOfZeroFillsTheBarEvenWhileTimeStandsStill) {
  Open();
  GameData::Current()._loadingDelay = 0;
  // With no delay there is no share of it to work out, and at scale 0 no scaled time passes, yet
  // the bar has to read full.
  Time::SetScale(0);
  Menus::ShowLoading();
  player.UntilScreen("ScreenLoading");
  EXPECT_EQ(Part<Slider>("BarPanel/Bar")->Value(), 1);
}

TEST_F(FrontEndTest, TheLoadingScreenComesInOverWhatWasUpAndGoesOverWhatFollowsAlreadyIn) {
  struct Load {
    const char* name;
    std::function<Ref<ScreenBase>()> open;  ///< Gives what is up as the load is asked for.
    std::function<void()> leave;
    std::function<bool()> isOpened;  ///< Whether what the next scene opens with is up, at rest.
  };
  const auto atRest = [](const char* screen) {
    return [screen] { return Tester::IsAtRest(screen); };
  };
  const auto levelIsSetUp = [] { return GameManager::_pIsInitialized(); };
  // The rows run in this order in one game, each starting where the one before ended: the level
  // reached by Swim on! is the one that is quit, and the map that opens then is where endless
  // starts.
  const Load loads[] = {
      {"a load from the area select", Up<ScreenRegionSelect>,
       [] { FrontEndManager::LoadFrontEnd(); }, atRest("ScreenRegionSelect")},
      {"Swim on! on the comic of a level",
       [this] {
         FrontEndManager::_pCurrentLevelData =
             GameData::Current().GetRegionData(REGION_1)->GetlevelData(0);
         FrontEndManager::OnPlayButtonPressed();
         player.UntilScreen("ScreenComic");
         // This tap finishes the comic, so the one in `leave` is the second, which starts the
         // load.
         player.Tap("BtnComic");
         return Ref<ScreenBase>(ScreenComic::_pInstance());
       },
       [this] { player.Tap("BtnComic"); }, levelIsSetUp},
      {"Quit Level, to the map",
       [this] {
         player.UntilScreen("ScreenGame");
         return Up<ScreenGame>();
       },
       [] { GameManager::_pInstance()->SwitchState(eGameState::QUIT); }, atRest("ScreenRegion")},
      {"endless, with its rules the first time", Up<ScreenRegion>,
       [] { FrontEndManager::PlayPindrel(); }, atRest("ScreenOverlayPindrel")},
      {"the tutorial's level", Up<ScreenOverlayPindrel>,
       [] { ProjectSceneLoader::LoadScene(GlobalDefines::SCENE_FTUE); }, levelIsSetUp},
  };
  Open();
  GameData::Current()._loadingDelay = 0.5;
  for (const Load& load : loads) {
    SCOPED_TRACE(load.name);
    const Ref<ScreenBase> up = load.open();
    ASSERT_TRUE(up);
    // Belongs to the scene that is up and is destroyed with it, so `old` turning null marks the
    // moment the scene goes.
    const Ref<SceneObject> old = SceneObject::Create("Old");
    const Ref<ScreenLoading> loading = ScreenLoading::_pInstance();
    load.leave();
    int uncovered = 0;  ///< Frames in which what was up began to go, with no loading screen.
    int covered = 0;    ///< Frames drawn with the loading screen up, before the scene went.
    for (int frame = 0; old && frame < 600; ++frame) {
      // Reads the state before each frame is run. Hidden and on its way out both count as going,
      // provided the loading screen is not open at the same time.
      uncovered += (!up->_pIsShowing() || up->IsExiting()) && !loading->IsOpen();
      covered += loading->IsOpen();
      Frames();
    }
    EXPECT_FALSE(old);
    EXPECT_EQ(uncovered, 0);
    EXPECT_GE(covered, 1) << "the scene went before the loading screen covered it";

    int bare = 0;  ///< Frames in which the loading screen began to go over nothing ready.
    for (int frame = 0; (Menus::IsLoadingShowing() || !load.isOpened()) && frame < 900; ++frame) {
      // The loading screen has begun to leave, or has left, while what comes next is not ready:
      // the player would see an unfinished scene.
      bare += !loading->IsOpen() && !load.isOpened();
      Frames();
    }
    EXPECT_TRUE(load.isOpened());
    EXPECT_FALSE(Menus::IsLoadingShowing());
    EXPECT_EQ(bare, 0);
  }
}

TEST_F(FrontEndTest, LockedThingsStayShut) {
  Open(3);
  EXPECT_FALSE(FindObject("BtnRegion1")) << "The intro hides the bubbles.";
  player.Tap("BtnRegion2");
  player.Tap("BtnEndless");
  player.UntilScreen("ScreenOverlayEndlessModeLocked");
  // Three levels are done, but the third is a fact card, which is not counted.
  EXPECT_EQ(TextOf("Panel/Progress/Label"), "2/4");
  player.Tap("BtnClose");
  EXPECT_EQ(FrontEndManager::_pSelectedRegion, UNDEFINED);

  player.Tap("BtnRegion1");
  ReadComic();
  // Levels 1 to 3 are done, so 4 is open and 5 still locked; its button takes the tap but opens
  // nothing.
  player.Tap("BtnLevel5");
  Seconds(1);
  EXPECT_FALSE(Tester::IsShowing("ScreenOverlayLevelStart"));
}

TEST_F(FrontEndTest, TheFirstTapFinishesAComicAndTheSecondLeadsToTheMap) {
  Open();
  DoubleTap("BtnRegion1");
  player.UntilScreen("ScreenComic");
  // The second tap on the region has not carried over to the comic: its third panel is still
  // hidden.
  EXPECT_EQ(Part<CanvasGroup>("Panel3")->alpha, 0);
  EXPECT_EQ(TervaneAudio::GetVolume(eMixerChannel::SFX), 0);

  player.Tap("BtnComic");
  Seconds(1);
  EXPECT_EQ(Part<CanvasGroup>("Panel3")->alpha, 1);
  player.Tap("BtnComic");
  player.UntilScreen("ScreenRegion");
  EXPECT_EQ(TextOf("ScreenLayerFrontEndHeader/Safe/Title"), "Sunny Shallows");
  EXPECT_GT(TervaneAudio::GetVolume(eMixerChannel::SFX), 0);
}

TEST_F(FrontEndTest, AFactCardCompletesItsLevelAndTheNumbersPassOverIt) {
  OpenMap(2);
  EXPECT_TRUE(FindObject("BtnLevel2/Visual/Level/Star2"));
  EXPECT_FALSE(FindObject("BtnLevel2/Visual/Level/Star3") || FindObject("BtnLevel2/Pfx"));
  EXPECT_TRUE(FindObject("BtnLevel3/Pfx") && FindObject("BtnLevel5/Pfx"));

  player.Tap("BtnLevel3");
  player.UntilScreen("ScreenOverlayFactoid");
  EXPECT_NEAR(Part<ScrollRect>("Scroll")->NormalizedPosition().y, 1, 0.01);
  // Opening the card is enough to complete level 3: level 4 unlocks while the card is still up.
  EXPECT_TRUE(Part<Animation>("BtnLevel4/Visual/Unlock")->IsPlaying());
  EXPECT_TRUE(FindObject("BtnLevel4/Pfx"));
  player.Tap("BtnClose");

  // Shown twice to catch objective rows left over from the first time.
  for (int showing = 0; showing < 2; ++showing) {
    player.Tap("BtnLevel4");
    player.UntilScreen("ScreenOverlayLevelStart");
    // The fact card takes no number, so the fourth button is level 3.
    EXPECT_EQ(TextOf("Panel/Title/Label"), "LEVEL 3");
    EXPECT_EQ(FindAll<UIObjective>().size(),
              FrontEndManager::_pCurrentLevelData->Objectives.size());
    player.Tap("BtnClose");
  }
}

TEST_F(FrontEndTest, ADoubleTapOnPlayStartsTheLevelOnce) {
  OpenMap();
  player.Tap("BtnLevel1");
  player.UntilScreen("ScreenOverlayLevelStart");
  // The level now chosen is pointed at an empty scene, so that its loads can be counted without
  // running a level.
  FrontEndManager::_pCurrentLevelData->SceneName = "Counted";
  WriteContent("scenes/Counted.json", "{}");
  int loads = 0;
  Scenes::OnLoaded().Subscribe([&](auto&&...) { ++loads; });

  DoubleTap("BtnPlay");
  ReadComic();
  player.UntilScreen("ScreenLoading");
  EXPECT_TRUE(RunUntil([] { return !Menus::IsLoadingShowing(); }));
  EXPECT_EQ(loads, 1);
}

TEST_F(FrontEndTest, BackLeavesOnceAndNeitherTheIntroNorAnUnlockIsLeftHalfPlayed) {
  OpenMap(1);
  const auto lock = Part<Image>("BtnLevel2/Visual/Unlock/Lock");
  EXPECT_EQ(lock->color.a, 1);
  const int& shows = CountShows<ScreenRegionSelect>();
  Seconds(2);
  // Index 1 is the level of `BtnLevel2`. Its unlock is started here and then cut short by Back;
  // the lock's alpha of 0 at the end shows that it was carried through all the same.
  PlayerProfile::_pNewLevelUnlocked = {REGION_1, 1};
  ScreenRegion::_pInstance()->Configure(REGION_1);

  DoubleTap("BtnBack");
  Seconds(0.3);
  // In between neither is there: the map's buttons have gone before the area select comes in.
  EXPECT_FALSE(FindObject("BtnLevel1") || Tester::IsShowing("ScreenRegionSelect"));
  player.UntilScreen("ScreenRegionSelect");
  EXPECT_TRUE(FindObject("BtnRegion1"));
  Seconds(2);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(lock->color.a, 0);
}

TEST_F(FrontEndTest, ADonationLinkThatIsNoWebAddressIsRefused) {
  const std::string texts = "resources/localisation.json";
  // The link is kept among the texts, so it is changed before the game starts and reads them.
  WriteContent(texts, ReplaceAll(Content::ReadFile(texts), "https://", "file:///"));
  Open();
  player.Tap("BtnDonate");
  Seconds(0.5);
  EXPECT_EQ(TakeLog("file:///"), 1);
  EXPECT_FALSE(FindObject("BtnDonate/Pip"));
}

TEST_F(FrontEndTest, TheGuideLeavesOneButtonToPress) {
  Open();
  Seconds(2);
  ScreenRegionSelect::_pInstance()->OnFtueStart();
  Seconds(1);
  EXPECT_TRUE(FindObject("BtnRegion1/Hand"));
  EXPECT_EQ(Tester::WhyNotTappable("BtnRegion1"), "");
  EXPECT_NE(Tester::WhyNotTappable("BtnEndless"), "");

  ScreenRegionSelect::_pInstance()->OnFtueComplete();
  Seconds(1);
  EXPECT_FALSE(FindObject("BtnRegion1/Hand"));
  EXPECT_EQ(Tester::WhyNotTappable("BtnEndless"), "");
}

TEST_F(FrontEndTest, ARewardLiftsTheCounterUntilASecondAfterItHasArrived) {
  Open();
  const auto counter = Part<Canvas>("Safe/Molluscs");
  const int restingOrder = counter->SortingOrder();
  const auto overlay = Spawn(R"({"RectTransform": {}, "Canvas": {"sortingOrder": 210}})");
  const int balance = PlayerProfile::GetMolluscsAmount();

  // The callback pays out as the reward arrives, so the change of the label marks the arrival.
  ScreenLayerFrontEndHeader::_pInstance()->OnMolluscGained(
      Vec3(0), [] { PlayerProfile::AddMolluscs(7); }, overlay->GetComponent<Canvas>());
  EXPECT_TRUE(RunUntil([&] { return TextOf("Counter/Label") == ToText(balance + 7); }));
  Seconds(0.9);
  EXPECT_EQ(counter->SortingOrder(), 211);
  // 0.9 and 1.1 lie on either side of the second that the counter stays lifted.
  Seconds(0.2);
  EXPECT_EQ(counter->SortingOrder(), restingOrder);
}

}  // namespace
}  // namespace sandfin
