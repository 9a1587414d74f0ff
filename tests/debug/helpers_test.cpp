/*
 * Checks the helpers that let a level scene run without the start scene before it, and some small
 * display tools. The first two tests start such a scene directly and look for what the usual route
 * would have provided. The others spawn a tool by itself and check what it shows, also when it has
 * nothing to show.
 */
#include "debug/debug_test.h"
#include "debug/helpers/debug_floating_text.h"
#include "debug/helpers/debug_fps_display.h"
#include "debug/helpers/play_from_game_scene.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/effects/effect_pool_manager.h"
#include "game/flow/front_end_manager.h"
#include "game/level/game_manager.h"
#include "game/profile/player_profile.h"
#include "playtest/autopilot.h"
#include "services/audio/tervane_audio.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {
namespace {

using HelpersTest = DebugTest;

TEST_F(HelpersTest, ALevelStartedByItselfIsWonOnTheSavedProfileAndLeadsOn) {
  // The earlier launch leaves 5000 on disk, so finding them in the level shows that the saved
  // profile was loaded and not a new one.
  InEarlierLaunch([&] {
    StartQuietly();
    PlayerProfile::AddMolluscs(5000);
  });
  Start("Level_1_1");
  player.Until(GameManager::IsPlaying, "the level");
  EXPECT_GE(PlayerProfile::GetMolluscsAmount(), 5000);
  EXPECT_THAT(Camera::Main()->stack,
              testing::Contains(Facades<ScreenFacade>::Instance()->_pMainUICamera()));
  EXPECT_EQ(FrontEndManager::_pDisplayLevel, 1);
  EXPECT_TRUE(TervaneAudio::Instance);
  EXPECT_TRUE(EffectPoolManager::AllocateFromPool(ePoolType::SAND_PFX));
  Autopilot(player).Play();
  player.UntilScreen("ScreenLevelComplete");
  // Levels are numbered from 0 here but from 1 for display, so this is the level that
  // _pDisplayLevel called 1.
  EXPECT_TRUE(PlayerProfile::IsLevelComplete(eMapRegion::REGION_1, 0));

  FrontEndManager::PlayPindrel();
  player.Until([] { return Scenes::ActiveName() == "Pindrel" && GameManager::_pIsInitialized(); },
               "the next level");
  // The second scene must make do with the screens and the profile that already exist: a second
  // set would show up in these counts.
  EXPECT_EQ(FindAll<ScreenFacade>().size(), 1);
  EXPECT_EQ(FindAll<PlayerProfile>().size(), 1);
}

TEST_F(HelpersTest, TheArenaStartedByItselfIsEndlessAndHasEveryScreenOfALevel) {
  Start("Pindrel");
  player.UntilScreen("ScreenOverlayPindrel");
  // The expected screens are read from the start scene's own template, so a screen added there is
  // at once required of the arena too.
  const auto usual =
      Content::RequireTemplate("scenes/Start.json")->GetTransform().Find("LevelScreens");
  for (const ScreenLoaderInfo& info : usual->GetComponent<ScreenLoader>()->screensToLoad) {
    EXPECT_TRUE(Facades<ScreenFacade>::Instance()->FindScreen(info.screenBase->Name()))
        << info.screenBase->Name();
  }
}

TEST_F(HelpersTest, FloatingTextsFaceTheCameraAndLastOneFrame) {
  const Ref<SceneObject> camera = Spawn(R"({"rotation": [0, 90, 0], "scale": 2})");
  // The second round must find 20 labels again. Finding 40 would mean that those of the first had
  // stayed.
  for (int frame = 0; frame < 2; ++frame) {
    for (int i = 0; i < 20; ++i) {
      DebugFloatingText::Draw({0, 1, 0}, kForward, "fish", kWhite, camera->GetTransform());
    }
    const auto labels = FindAll<DebugFloatingText>();
    ASSERT_EQ(labels.size(), 20);
    // The offset kForward goes through the camera's transform: turned by 90 degrees it points
    // along x, and scaled by 2 it is (2, 0, 0). Added to (0, 1, 0), that gives (2, 1, 0).
    EXPECT_LT(glm::distance(labels[0]->GetTransform().Position(), Vec3(2, 1, 0)), 1e-4);
    EXPECT_LT(glm::distance(labels[0]->GetTransform().Forward(), kRight), 1e-4);
    Frames();
    EXPECT_TRUE(FindAll<DebugFloatingText>().empty());
  }
}

TEST_F(HelpersTest, TheComicViewerGoesRoundAndToolsWithNothingToShowAreHarmless) {
  WriteContent("templates/Strip.json", "{}");
  // This viewer has no templates at all, and must get through the same key presses without
  // failing.
  Spawn(R"({"ComicViewer": {"_comicRoot": "."}})");
  const Ref<SceneObject> viewer = Spawn(
      R"({"ComicViewer": {"_comicRoot": ".", "_comicTemplates": ["templates/Strip.json", null]}})");
  // The first press shows the strip, the second reaches the null entry and shows nothing, and the
  // third comes round to the strip again.
  for (const int shown : {1, 0, 1}) {
    player.Press(Key::Space);
    EXPECT_EQ(viewer->GetTransform().ChildCount(), shown);
  }
  EXPECT_EQ(Add<DebugFPSDisplay>()->_pCurrentFpsString(), "0");
}

}  // namespace
}  // namespace sandfin
