/*
 * Runs the fog manager and its revealers on a bare scene and checks what they make of single
 * places, where 0 is clear and kFogged is fully fogged. Revealers feed a cycle, the cycle ends in
 * a combine, and queries, hiding, events and the minimap follow from the result. Tests therefore
 * run frames, or call ManualUpdate, between a change and its check.
 */
#include "engine/canvas/raw_image.h"
#include "engine/render/mesh_renderer.h"
#include "game/fog/add_ons.h"
#include "game/fog/fog_test.h"

namespace sandfin::FoW {
namespace {

TEST_F(FogTest, SolidThingsBlockSightOnTheirOwnSideAndTriggersDoNot) {
  Spawn(R"({"position": [6, 0, 0], "BoxCollider": {"size": [2, 6, 6]}})");
  Spawn(R"({"position": [-6, 0, 0], "BoxCollider": {"size": [2, 6, 6], "isTrigger": true}})");
  for (const auto* plane :
       {R"("plane": "XZ")", R"("plane": "XY")", R"("plane": "XY", "physics": "Physics2D")"}) {
    const Ref<FogOfWarManager> fog = AddFog(plane);
    for (const auto* way : {R"("team": 0)", R"("multithreading": true)", R"("cellBased": true)"}) {
      SCOPED_TRACE(Format("{} {}", plane, way));
      const auto revealer =
          AddRevealer(Format(R"("circleRadius": 15, "lineOfSightMask": ["Default"], {})", way));
      fog->ManualUpdate(0);
      // The wall spans x = 5 to 7, so 3 is in front of it and 9 behind. The trigger mirrors it on
      // the other side, where -9 must stay in sight.
      EXPECT_EQ(Drawn(*fog, kVisible, 3, 0), 0);
      EXPECT_EQ(Drawn(*fog, kVisible, 9, 0), kFogged);
      EXPECT_EQ(Drawn(*fog, kVisible, -9, 0), 0);
      EXPECT_EQ(fog->GetFogValue(kVisible, {9, 0, 0}), kFogged);
      // Counted from the near face at x = 5, a penetration of 7 reaches x = 12, which takes in the
      // place at 9.
      revealer->lineOfSightPenetration = 7;
      fog->ManualUpdate(0);
      EXPECT_EQ(revealer->GetFogValue({9, 0, 0}), 0);
      // Left enabled, this revealer would go on clearing x = 9 and spoil the check for the next
      // way.
      revealer->SetEnabled(false);
    }
    fog->SetEnabled(false);
  }
}

TEST_F(FogTest, ASpentBudgetSpreadsACycleOverFrames) {
  const Ref<FogOfWarManager> fog = AddFog();
  // A clock that reads 5 at every call makes the time budget look spent at once, so the work of
  // one cycle has to be split between frames.
  fog->elapsedMilliseconds = [] { return 5; };
  // The revealer of team 1 stands alone at x = 30, the other three at 0. The place at 30 stays
  // fogged only if the fog of team 0 passes over other teams.
  for (const int team : {0, 1, 0, 0}) AddRevealer(Format(R"("team": {})", team), {team * 30, 0, 0});
  int combines = 0;
  fog->onRenderFogTexture.Subscribe([&] { ++combines; });
  Frames(8);
  EXPECT_EQ(combines, 2);
  EXPECT_EQ(Drawn(*fog, kVisible, 30, 0), kFogged);
}

TEST_F(FogTest, TheCopyOfTheValuesAnswersQueries) {
  const Ref<FogOfWarManager> fog = AddFog();
  // The box spans x = -63.5 to -0.5, so -9 is inside it and 9 outside.
  const auto left = AddRevealer(R"("shapeType": "Box", "boxSize": [63, 200])", {-32, 0, 0});
  // The place is inside the box, yet without the copy the answer is fogged, and the log says why.
  EXPECT_EQ(fog->GetFogValue(kPartial, {-9, 0, 0}), kFogged);
  EXPECT_EQ(TakeLog("when cpuFogValues is set to false"), 1);

  fog->cpuFogValues = true;
  Frames();
  EXPECT_EQ(fog->GetFogValue(kVisible, {9, 0, 0}), kFogged) << "The first cycle is not clear.";
  Frames(2);
  // A place far off the map must still get an answer rather than an index out of range.
  EXPECT_EQ(fog->GetFogValue(kPartial, {-1e6, 0, 0}), 0);
  // The area runs from x = -10 to 10 and the box ends at -0.5, so a little under half of it is in
  // sight.
  EXPECT_NEAR(fog->VisibilityOfArea(kVisible, {{-10, 0, -5}, {10, 0, 5}}), 0.5, 0.06);
  // An area without any size counts as the one place it stands on.
  EXPECT_EQ(fog->VisibilityOfArea(kVisible, {{-9, 0, 0}, {-9, 0, 0}}), 1);
  EXPECT_NEAR(fog->ExploredArea(3), 1, 0.03);
  // Without brightness it clears nothing, not even its own place, so it is missing from the
  // visible units below.
  AddRevealer(R"("brightness": 0)", {30, 0, 0});
  std::vector<Ref<FogOfWarRevealer>> seen;
  fog->GetVisibleUnits(0, 128, seen);
  EXPECT_TRUE(seen == std::vector{left});
}

TEST_F(FogTest, AMissingOrFlatMeshRevealsNothing) {
  const Ref<FogOfWarManager> fog = AddFog();
  const Ref<FogOfWarRevealer> revealer = AddRevealer(R"("shapeType": "Mesh", "mesh": "disc")");
  EXPECT_EQ(revealer->GetFogValue(Vec3(0)), 0);
  const std::pair<std::shared_ptr<Mesh>, const char*> cases[] = {
      {nullptr, "No mesh was specified"},
      {std::make_shared<Mesh>(), "is not readable"},
      {Content::Load<Mesh>("quad"), nullptr},
  };
  for (const auto& [mesh, error] : cases) {
    revealer->mesh = mesh;
    Frames(3);
    // The minimum covers the whole map, so not a single cell may have been touched.
    EXPECT_EQ(std::ranges::min(fog->GetFogValues(kVisible)), kFogged);
    EXPECT_EQ(revealer->GetFogValue(Vec3(0)), kFogged);
    // Three frames have passed, but the complaint is expected once, not once a frame.
    if (error) EXPECT_EQ(TakeLog(error), 1);
  }
}

TEST_F(FogTest, ThingsHideAndReportAsTheFogClosesIn) {
  AddFog();
  const Ref<FogOfWarRevealer> revealer = AddRevealer();
  const Ref<SceneObject> thing =
      Spawn(R"({"MeshRenderer": {"mesh": "cube"}, "FogOfWarHideInFog": {}, "FogOfWarEvents": {}})");
  std::string events;
  thing->GetComponent<FogOfWarEvents>()->onFogEnter.Subscribe([&] { events += "in "; });
  thing->GetComponent<FogOfWarEvents>()->onFogExit.Subscribe([&] { events += "out "; });
  // These give 127, 128 and 0.
  for (const auto& [brightness, isShown] : {std::pair(0.5F, true), {0.497F, false}, {1, true}}) {
    revealer->brightness = brightness;
    // The first two values sit on either side of the threshold: 127 still shows the thing and 128
    // hides it.
    Frames(2);
    EXPECT_EQ(thing->GetComponent<MeshRenderer>()->IsEnabled(), isShown);
  }
  // The thing starts out in sight, and that first state raises no event.
  EXPECT_EQ(events, "in out ");
}

TEST_F(FogTest, TheMinimapShowsEnemiesOnlyInSight) {
  const Ref<FogOfWarManager> fog = AddFog();
  const Ref<FogOfWarRevealer> own = AddRevealer(R"("circleRadius": 12)", {-40, 0, 0});
  AddRevealer(R"("team": 1)", {8, 0, 0});
  AddRevealer(R"("team": 1)", {40, 0, 0});
  const Ref<SceneObject> map = Spawn(R"({"RectTransform": {}, "RawImage": {}, "FogOfWarMinimap": {
      "fogColor": "#000", "partialColor": "#00F", "visibleColor": "#FFF", "unitColor": "#0F0",
      "enemyColor": "#F00", "iconSize": 4}})");
  Frames(2);
  // Moving from -40 to 0 leaves the old place explored but out of sight. With a radius of 12, the
  // enemy at 8 is now seen and the one at 40 is not.
  own->GetTransform().SetPosition(Vec3(0));
  Frames(2);
  const std::pair<float, const char*> places[] = {
      {0, "#0F0"}, {8, "#F00"}, {-6, "#FFF"}, {-40, "#00F"}, {40, "#000"}};
  for (const auto& [x, color] : places) {
    const Vec2Int cell = fog->WorldPositionToFogPosition({x, 0, 0});
    EXPECT_EQ(map->GetComponent<RawImage>()->texture->Pixel(cell.x, cell.y), Color::Parse(color));
  }
}

}  // namespace
}  // namespace sandfin::FoW
