/*
 * Compares the software and hardware fog drawers with each other, and both with values worked out
 * by hand. A value of 0 is clear and kFogged is full fog; visible values follow the revealers,
 * while partial ones remember what has been cleared. Tests that follow a fade or single cycles
 * turn automatic updates off and call ManualUpdate, so that the time passed is exact. The software
 * texture has tests of its own, since it must stay right from cycle to cycle while revealers move,
 * stop, jump or go.
 */
#include "engine/render/graphics.h"
#include "game/fog/fog_test.h"

namespace sandfin::FoW {
namespace {

// Cells in a row of the map. IsAtEdge steps from row to row by it, so it has to match the
// resolution that AddFog gives.
constexpr int kWidth = 128;
constexpr const char* kHardware = R"("_renderType": "Hardware")";

/// Whether the values around a cell differ by more than a gradient would make them.
bool IsAtEdge(const std::vector<FogValue>& values, int index) {
  for (const int row : {-kWidth, 0, kWidth}) {
    for (const int column : {-1, 0, 1}) {
      // Row and column steps add up to the nine cells around the index. The clamp keeps them
      // inside the array: from cell 0, a step of -129 comes back to 0.
      const int other = Clamp(index + row + column, 0, kWidth * kWidth - 1);
      // The border of full fog counts as an edge however small the step, even from kFogged to one
      // less.
      const bool leavesShape = (values[other] == kFogged) != (values[index] == kFogged);
      if (leavesShape || std::abs(values[other] - values[index]) > 64) return true;
    }
  }
  return false;
}

TEST_F(FogTest, TheDrawersAgreeOnEveryKindOfShape) {
  EnableDrawing();
  // Stands within the circle's reach, so that the shapes with a line of sight have something to
  // cast a shadow.
  Spawn(R"({"position": [11, 0, 3], "BoxCollider": {"size": [2, 4, 7]}})");
  const std::string sight = R"(, "lineOfSightMask": ["Default"])";
  const std::string circle = R"("circleRadius": 20)";
  const std::string box = R"("shapeType": "Box", "boxSize": [30, 14])";
  const std::string mesh = R"("shapeType": "Mesh", "mesh": "cube", "boxSize": [30, 14])";
  const std::string turned = R"(, "rotateToForward": true, "centerPoint": [2, 6])";
  const std::string shapes[] = {
      circle,
      circle + R"(, "innerRadius": 0.3, "brightness": 0.7, "snapToPixelCenter": true)",
      circle + R"(, "angle": 60, "centerPoint": [0, 5])",
      circle + R"(, "offset": [60, 0, 0])",
      circle + sight,
      circle + sight + R"(, "lineOfSightRaycastCount": 24, "lineOfSightRaycastAngle": 200)",
      circle + sight + R"(, "cellBased": true)",
      R"("circleRadius": 12, "cellBased": true, "cellTestPoint": "Center")" + sight,
      box,
      box + sight,
      box + turned + sight,
      box + turned + R"(, "texture": "art/water/spot.png")",
      mesh,
      mesh + turned + sight,
  };

  for (const std::string& shape : shapes) {
    SCOPED_TRACE(shape);
    // A place between cells and a turn of 35 degrees keep the shapes' edges off the grid, where
    // rounding would hide differences.
    const Ref<FogOfWarRevealer> revealer = AddRevealer(shape, {3.3F, 0, -2.2F});
    revealer->GetTransform().SetEulerAngles({0, 35, 0});
    const auto draw = [&](std::string_view drawer) {
      const auto fog = AddFog(Format(R"("lineOfSightAntiAliasing": true, {})", drawer));
      while (!fog->_pFogTexture()) Frames();
      std::vector<FogValue> values = fog->GetFogValues(kVisible);
      // Only one manager is to exist at a time; the frames let the destruction take effect before
      // the next is added.
      Destroy(fog->Owner());
      Frames();
      return values;
    };

    const std::vector<FogValue> software = draw(R"("_renderType": "Software")");
    const auto cleared = std::ranges::count_if(software, [](int v) { return v < kFogged; });
    // Two empty maps would agree as well, so the shape must really have cleared something.
    EXPECT_GT(cleared, 200);
    // Splitting the work among threads must not change a single value, whereas the hardware drawer
    // is allowed small differences.
    if (!revealer->texture) EXPECT_TRUE(draw(R"("_isMultithreaded": true)") == software);

    const std::vector<FogValue> hardware = draw(kHardware);
    int atEdges = 0, elsewhere = 0;
    for (int i = 0; i < software.size(); ++i) {
      // Software 100 against hardware 102 passes, and against 103 is counted. With 1000 cells
      // cleared, up to 199 may differ at edges and none elsewhere.
      if (std::abs(software[i] - hardware[i]) > 2) ++(IsAtEdge(software, i) ? atEdges : elsewhere);
    }
    EXPECT_EQ(elsewhere, 0);
    EXPECT_LT(atEdges, cleared / 5);
    Destroy(revealer->Owner());
    Frames();
  }
}

class EitherDrawer : public FogTest, public testing::WithParamInterface<const char*> {
 protected:
  Ref<FogOfWarManager> AddDrawer() {
    const auto fog = AddFog(Format(R"("_renderType": "{}")", GetParam()));
    // Only ManualUpdate moves these managers on, so the frames in between do not add to a fade.
    fog->updateAutomatically = false;
    return fog;
  }

  void SetUp() override {
    FogTest::SetUp();
    EnableDrawing();
  }
};

INSTANTIATE_TEST_SUITE_P(Fog, EitherDrawer, testing::Values("Software", "Hardware"),
                         [](const auto& info) { return info.param; });

TEST_P(EitherDrawer, StartsFoggedFadesAndRemembers) {
  const Ref<FogOfWarManager> fog = AddDrawer();
  const Ref<FogOfWarRevealer> revealer = AddRevealer();
  fog->_fadeDuration = 1;
  fog->outputToTexture = false;
  EXPECT_EQ(Drawn(*fog, kVisible, 0, 0), kFogged);
  EXPECT_EQ(Drawn(*fog, kPartial, 0, 0), kFogged);

  // Half of a fade that lasts one second takes the cell from 255 to about 128. Partial does not
  // show this update yet.
  fog->ManualUpdate(0.5F);
  EXPECT_NEAR(Drawn(*fog, kVisible, 0, 0), 128, 1);
  EXPECT_EQ(Drawn(*fog, kPartial, 0, 0), kFogged);
  fog->ManualUpdate(0.5F);
  EXPECT_EQ(Drawn(*fog, kVisible, 0, 0), 0);

  revealer->SetEnabled(false);
  // Each step is five times as long as the fade. The second one checks that a finished fade stays
  // at full fog.
  for (int i = 0; i < 2; ++i) {
    fog->ManualUpdate(5);
    EXPECT_EQ(Drawn(*fog, kVisible, 0, 0), kFogged) << "A long step must not freeze the fade.";
  }
  // The revealer is off and visible is fogged again, but the cell is still remembered as explored.
  EXPECT_EQ(Drawn(*fog, kPartial, 0, 0), 0);
  EXPECT_FALSE(fog->_pFogTexture());
}

TEST_F(FogTest, TheSoftwareTextureShowsEachCycleWhetherRevealersStayMoveOrGo) {
  const auto addFog = [&] {
    const Ref<FogOfWarManager> fog = AddFog();
    fog->updateAutomatically = false;
    return fog;
  };
  const Ref<FogOfWarManager> fog = addFog();
  AddRevealer(R"("circleRadius": 9)", {-20, 0, 10});
  const Ref<FogOfWarRevealer> moving = AddRevealer(R"("circleRadius": 6, "innerRadius": 0.4)");
  // The test's own model of the partial values, carried from check to check as the manager under
  // test carries its own.
  std::vector<int> partial(fog->_pMapPixelCount(), kFogged);

  // A manager of its own draws each cycle afresh, and the partial values are the lowest visible
  // ones shown before.
  const auto check = [&](std::string_view when) {
    SCOPED_TRACE(when);
    // It sees the same revealers but has no past, so its visible values are right whatever
    // happened before. It is destroyed before the manager under test draws.
    const Ref<FogOfWarManager> fresh = addFog();
    fresh->ManualUpdate(0);
    const std::vector<FogValue> expected = fresh->GetDrawnValues(kVisible);
    Destroy(fresh->Owner());
    Frames();
    fog->ManualUpdate(0);
    const Texture& texture = *fog->_pFogTexture();
    int wrong = 0;
    for (int i = 0; i < std::ssize(partial); ++i) {
      const Color shown = texture.Pixel(i % texture.Size().x, i / texture.Size().x);
      const int visible = RoundToInt(shown.r * kFogged);
      // Red holds visible and green partial. Green is compared before the model takes in this
      // cycle, because partial follows a cycle late: a newly cleared cell shows red 0 and green
      // 255, and green 0 in the next cycle.
      wrong += visible != expected[i] || RoundToInt(shown.g * kFogged) != partial[i];
      partial[i] = std::min(partial[i], visible);
    }
    EXPECT_EQ(wrong, 0);
    // The revealer at x -20 never moves or goes, so some cells are clear in every check, even once
    // the other is off.
    EXPECT_LT(std::ranges::count(expected, kFogged), std::ssize(expected));
  };

  for (int i = 0; i < 3; ++i) check("standing");
  for (int i = 0; i < 3; ++i) {
    moving->GetTransform().SetPosition({i * 2.5F, 0, i * 1.5F});
    check("moving");
    // A second cycle without a move, in which partial takes in what the move has just cleared.
    check("stopped");
  }
  moving->SetEnabled(false);
  check("gone");
  check("still gone");
  fog->SetAll(kPartial, 100);
  // The model must follow the change from outside. Cells that the remaining revealer clears then
  // drop from 100 to 0 in the second check, and the others keep 100.
  std::ranges::fill(partial, 100);
  check("partial set from outside");
  check("after that");
}

TEST_F(FogTest, TheSoftwareTextureFadesWhereARevealerWasAfterItJumpsAcrossTheMap) {
  const Ref<FogOfWarManager> fog = AddFog(R"("_fadeDuration": 1)");
  fog->updateAutomatically = false;
  const Ref<FogOfWarRevealer> revealer = AddRevealer(R"("circleRadius": 8)", {0, 0, -40});
  const auto shown = [&] {
    const Texture& texture = *fog->_pFogTexture();
    std::vector<int> red(fog->_pMapPixelCount());
    for (int i = 0; i < std::ssize(red); ++i) {
      red[i] = RoundToInt(texture.Pixel(i % texture.Size().x, i / texture.Size().x).r * kFogged);
    }
    return red;
  };
  const auto clearAt = [&](const std::vector<int>& red, float z) {
    const Vec2Int cell = fog->WorldPositionToFogPosition({0, 0, z});
    return red[cell.x + cell.y * fog->_mapResolution.x];
  };

  // Each step lasts as long as the whole fade, so the first place is fully clear before the jump.
  for (int i = 0; i < 5; ++i) fog->ManualUpdate(1);
  ASSERT_EQ(clearAt(shown(), -40), 0);

  // A quarter of full fog a cycle: each cell moves by 63 or 64 towards what is drawn now, or
  // reaches it, in the rows that the revealer has left as much as in those that it has come to.
  revealer->GetTransform().SetPosition({0, 0, 40});
  // Taken before any update after the jump, so the first entry still shows the old place.
  std::vector<std::vector<int>> cycles{shown()};
  // At 63 a step, 255 takes five cycles; after seven the fade is over, and the last entry can
  // serve as the target.
  for (int cycle = 0; cycle < 7; ++cycle) {
    fog->ManualUpdate(0.25F);
    cycles.push_back(shown());
  }
  const std::vector<int>& target = cycles.back();
  for (int cycle = 1; cycle < std::ssize(cycles); ++cycle) {
    int wrong = 0;
    for (int i = 0; i < std::ssize(target); ++i) {
      const int moved = std::abs(cycles[cycle][i] - cycles[cycle - 1][i]);
      // A cell that goes from 252 to 255 moves by only 3, which is right because it has arrived.
      // One that stops short of its target, or jumps by more than 64, is wrong.
      wrong += moved > 64 || (moved < 63 && cycles[cycle][i] != target[i]);
    }
    EXPECT_EQ(wrong, 0) << "cycle " << cycle;
  }
  EXPECT_EQ(clearAt(cycles[1], -40), 63) << "The first step is 63.";
  EXPECT_EQ(clearAt(target, -40), kFogged);
  EXPECT_EQ(clearAt(target, 40), 0);
}

TEST_P(EitherDrawer, KeepsWhatIsSetFromOutsideWhenAnotherManagerGoes) {
  const Ref<FogOfWarManager> fog = AddDrawer();
  // A second manager comes and goes first, so the one under test must not depend on anything that
  // went with it.
  Destroy(AddDrawer()->Owner());
  Frames();
  fog->ManualUpdate(0);
  fog->SetFogValues(kPartial, std::vector<FogValue>(fog->_pMapPixelCount(), 40));
  // This box runs far past the map's edge and sets only the cells that are on it. The next one
  // lies wholly outside, and must neither change a cell nor write out of range.
  fog->SetFog(kPartial, {{10, 0, 10}, {900, 0, 20}}, 200);
  fog->SetFog(kPartial, {{-900, 0, -900}, {-800, 0, 900}}, 7);
  // No revealer is about, so repeated cycles must leave the values as they were set.
  for (int i = 0; i < 3; ++i) {
    fog->ManualUpdate(0);
    EXPECT_EQ(Drawn(*fog, kPartial, -64, 15), 40);
    EXPECT_EQ(Drawn(*fog, kPartial, 64, 15), 200);
    EXPECT_EQ(Drawn(*fog, kVisible, 64, 15), kFogged);
  }
  EXPECT_THROW(fog->SetAll(static_cast<eFogOfWarValueType>(2), 0), std::invalid_argument);
  // The values must be as many as the map has cells; three are refused.
  EXPECT_THROW(fog->SetFogValues(kVisible, std::vector<FogValue>(3)), std::invalid_argument);
}

TEST_F(FogTest, EachBlurSoftensACornerAndMoreSoWhenRepeated) {
  EnableDrawing();
  const Ref<FogOfWarManager> fog = AddFog();
  AddRevealer(R"("shapeType": "Box", "boxSize": [20, 20])");
  const auto corner = [&](FogOfWarBlurType type, int iterations) {
    fog->blurType = type;
    fog->blurIterations = iterations;
    fog->ManualUpdate(0);
    // A cast to a reference throws when the blurred output is not a render texture, which fails
    // the test here.
    const auto& target = dynamic_cast<const RenderTexture&>(*fog->_pFogTexture());
    // The box reaches 10 cells from the middle, cell 64, so cell 73 lies just inside its corner.
    // Sharp edges would leave it clear; blurring mixes in the fog around it and raises the value.
    return int{Graphics::ReadPixels(&target).At(73, 73).r};
  };
  using enum FogOfWarBlurType;
  for (const FogOfWarBlurType type : {Gaussian3, Gaussian5, Antialias}) {
    EXPECT_GT(corner(type, 0), 50) << EnumName(type);
  }
  EXPECT_GT(corner(Gaussian3, 3), corner(Gaussian3, 1));
}

}  // namespace
}  // namespace sandfin::FoW
