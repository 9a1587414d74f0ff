/*
 * Plays levels with and without fog and checks the outcome twice over: in the values that team 0's
 * manager reports for a place, and in the pixels that the camera draws. The shark is moved by
 * teleporting, time passes for the fog to follow, and then places on the seabed are queried.
 */
#include "support/level_test.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game/fog/manager.h"
#include "game/fog/revealer.h"
#include "game/objects/breakable_wall.h"
#include "game/profile/upgrade_manager.h"

namespace sandfin::FoW {
namespace {

class FogLevel : public LevelTest {
 protected:
  /// The fog is pure red, which nothing in the bay is.
  static constexpr const char* kFogData =
      R"("UseFoW": true, "UseFoWPlayerRevealer": true, "FoWColour": "#F00",)";

  void GoTo(float x, float z) {
    Shark().TelePort({x, 0, z});
    Seconds(1);
  }

  static int FogAt(float x, float z) {
    return FogOfWarManager::GetTeam(0)->GetFogValue(eFogOfWarValueType::Visible, {x, 0, z});
  }

  /// How much green the screen shows around a place on the seabed.
  static float GreenAt(const Bitmap& screen, float x, float z) {
    const Vec2Int pixel = Camera::Main()->WorldToScreenPoint({x, 0, z});
    float sum = 0;
    // Twenty neighbouring pixels, x - 10 to x + 9, are averaged to even out the seabed's texture.
    // Pure red fog adds no green, so green falls as the fog thickens.
    for (int i = -10; i < 10; ++i) sum += screen.At(pixel.x + i, pixel.y).g;
    return sum / 20;
  }
};

TEST_F(FogLevel, ALevelWithoutFogRunsNone) {
  PlayLevel();
  EXPECT_FALSE(FogOfWarManager::GetTeam(0));
  EXPECT_FALSE(Shark().GetComponent<FogOfWarRevealer>()->IsEnabled());
}

TEST_F(FogLevel, TheScreenShowsWhatIsInSightHalfOfWhatWasAndNothingBehindRock) {
  PlayLevel(R"({"name": "Rock", "position": [6, 0, 12], "BoxCollider": {"size": [1, 8, 20]}},)",
            kFogData);
  // The first stop only explores. From the second, x = -15 is remembered but out of sight, and x =
  // 12 lies behind the rock, which spans x = 5.5 to 6.5.
  GoTo(-16, 12);
  GoTo(2, 12);
  EnableDrawing();
  Frames();
  const Bitmap foggy = Graphics::ReadPixels();
  FindObject("FogVolume")->SetActive(false);
  Frames();
  const Bitmap clear = Graphics::ReadPixels();

  // Dividing by the same pixels without fog cancels the seabed's own colour and leaves the share
  // of light let through.
  const auto light = [&](float x) { return GreenAt(foggy, x, 13) / GreenAt(clear, x, 13); };
  EXPECT_NEAR(light(-2), 1, 0.05);
  EXPECT_NEAR(light(-10), 0.75, 0.15) << "The edge is soft.";
  EXPECT_NEAR(light(-15), 0.5, 0.05);
  EXPECT_NEAR(light(12), 0, 0.05);
}

TEST_F(FogLevel, PlanktonAndABrokenWallClearTheFogForGood) {
  PlayLevel(R"({"template": "templates/level/plankton.json", "position": [-30, 0, 30]},
               {"template": "templates/level/breakable_wall.json", "position": [30, 0, 30]},)",
            kFogData);
  EXPECT_EQ(FogAt(-30, 30), kFogged);
  EXPECT_EQ(FogAt(30, 40), kFogged);
  GoTo(-30, 30);
  GoTo(0, 0);
  // The shark has left again, so a value of 0 here cannot come from its own sight.
  EXPECT_EQ(FogAt(-30, 30), 0);

  while (!UpgradeManager::CanBreakWalls()) {
    UpgradeManager::IncreaseUpgradeLevel(eUpgradeType::MOVEMENT_SPEED);
  }
  Game().OnSpeedBoostPressed();
  FindFirst<BreakableWall>()->OnPlayerEnterBreakTrigger();
  EXPECT_EQ(FogAt(30, 40), 0);
}

}  // namespace
}  // namespace sandfin::FoW
