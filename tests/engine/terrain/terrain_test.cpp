/*
 * Checks a terrain built from a small layout through its distance field, its colliders and the
 * pixels and triangles it draws. Lagoon() spawns that layout on the template of a chosen region.
 * The tests that look at pictures enable drawing first, then run a frame before reading pixels or
 * counts, since both describe the last frame drawn. A pure red background stands for holes: a
 * pixel that is still exactly red was covered by nothing.
 */
#include "engine/terrain/terrain.h"

#include "engine/physics/physics.h"
#include "engine/platform/display.h"
#include "engine/render/lighting.h"
#include "support/engine_test.h"

namespace sandfin {
namespace {

class TerrainTest : public EngineTest {
 protected:
  /// A channel along z into a bay with an island.
  Ref<Terrain> Lagoon(int region = 1) {
    // The doubled braces are literal ones for Format, and the single pair takes the region. In a
    // layout triple the first two numbers are x and z; the third is the full width of a channel
    // but the radius of a bay or island. Roughness 0 keeps the walls where these numbers put them.
    return Spawn(Format(
                     R"({{"template": "templates/seascape/region_{}.json", "Terrain": {{"layout": {{
        "channels": [[[0, -40, 10], [0, 0, 10]]], "bays": [[0, 10, 14]], "islands": [[0, 12, 3]],
        "roughness": 0}}}}}})",
                     region))
        ->GetComponent<Terrain>();
  }
};

TEST_F(TerrainTest, DistancesAndOutlinesFollowTheLayout) {
  const Ref<Terrain> terrain = Lagoon();
  // Distances are positive in water and negative in rock, and height is ignored. The channel is 10
  // wide, so its middle is 5 from the wall, and x = 7 lies 2 inside the rock. The island's centre
  // gives -3, its radius. The bay ends at x = 14, so x = 12 leaves 2. Far away the value stops at
  // -12.
  const std::pair<Vec3, float> cases[] = {
      {{0, 0, -25}, 5}, {{7, 9, -25}, -2}, {{0, 0, 12}, -3}, {{12, 0, 10}, 2}, {{500, 0, 0}, -12}};
  for (const auto& [point, distance] : cases) {
    EXPECT_NEAR(terrain->DistanceToWall(point), distance, 0.1F) << ToText(point);
  }

  const auto outlines = terrain->Field().Outlines();
  // One outline runs round the joined channel and bay, the other round the island.
  ASSERT_EQ(outlines.size(), 2);
  for (const std::vector<Vec2>& outline : outlines) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      // The remainder joins the last point to the first, so the closing step is checked too.
      const Vec2 step = outline[(i + 1) % outline.size()] - outline[i];
      ASSERT_LT(glm::length(step), 1.5F);
      ASSERT_NEAR(terrain->Field().At(outline[i]), 0, 0.01F);
      // The step turned by a quarter must not point against Away(), which fixes the direction in
      // which both outlines run.
      ASSERT_GE(glm::dot(Vec2(step.y, -step.x), terrain->Field().Away(outline[i])), 0);
    }
  }
}

TEST_F(TerrainTest, RaysMeetRockAtTheWallsAndSandBelow) {
  Lagoon();
  Frames();
  const auto wall = Physics::Raycast({0, 1, -25}, kRight, 50);
  ASSERT_TRUE(wall);
  EXPECT_NEAR(wall->distance, 5, 0.1F);
  EXPECT_TRUE(wall->collider->HasTag("Rock"));
  const auto sand = Physics::Raycast({0, 1, -25}, -kUp, 50);
  ASSERT_TRUE(sand);
  EXPECT_NEAR(sand->distance, 1, 0.01F);
  EXPECT_FALSE(sand->collider->HasTag("Rock"));
}

TEST_F(TerrainTest, WaterOutOfAllProportionIsRefused) {
  // The second channel would stretch the field over a billion units. It costs one message, and the
  // bay still gets its outline.
  const DistanceField field({.channels = {{}, {{0, 0, 8}, {1e9F, 0, 8}}}, .bays = {{0, 0, 5}}});
  EXPECT_EQ(TakeLog("[Terrain]"), 1);
  EXPECT_EQ(field.Outlines().size(), 1);
}

TEST_F(TerrainTest, NoRegionShowsAGapOrTheWorldsEdge) {
  Display::SetSize({420, 180});
  EnableDrawing();
  const auto camera = Spawn(R"({"rotation": [55, 0, 0], "Camera": {"fieldOfView": 45,
      "backgroundColor": "#F00", "cullingMask": ["Scenery"]}})");
  for (int region = 1; region <= 3; ++region) {
    const Ref<Terrain> terrain = Lagoon(region);
    for (const Vec3& place : {Vec3(0, 24, -10), Vec3(400, 24, -300)}) {
      camera->GetTransform().SetPosition(place);
      Frames();
      EXPECT_EQ(std::ranges::count(Graphics::ReadPixels().pixels, Color32{255, 0, 0}), 0) << region;
    }
    // Left active, this terrain could cover a gap in the next one.
    terrain->Owner().SetActive(false);
  }
}

TEST_F(TerrainTest, WhatTheWaterHidesOfTheSceneryIsLeftOutAndTheGroundIsNot) {
  Display::SetSize({320, 180});
  EnableDrawing();
  Spawn(R"({"position": [0, 24, -30], "rotation": [55, 0, 0],
      "Camera": {"fieldOfView": 45, "backgroundColor": "#F00", "cullingMask": ["Scenery"]}})");
  const Ref<Terrain> terrain = Lagoon();
  const auto drawn = [&](float fadeEnd) {
    terrain->GetComponent<Environment>()->fadeRange = {fadeEnd / 2, fadeEnd};
    Frames();
    EXPECT_EQ(std::ranges::count(Graphics::ReadPixels().pixels, Color32{255, 0, 0}), 0) << fadeEnd;
    return Graphics::LastFrame().triangles;
  };
  // The corals, plants and stones from 30 units on, beyond the view's middle.
  const int near = drawn(30);
  const int far = drawn(80);
  // The nearer fade must save more than a fifth of the triangles, while the red count inside
  // drawn() shows that no ground went missing.
  EXPECT_LT(near, far * 0.8);
  // Going back to 30 must give the very same count, so nothing left out or added at 80 lingers.
  EXPECT_EQ(drawn(30), near);
}

TEST_F(TerrainTest, SquaresLetGoOfComeBackAsTheyWere) {
  Display::SetSize({320, 180});
  EnableDrawing();
  const auto camera = Spawn(R"({"position": [0, 24, -30], "rotation": [55, 0, 0],
      "Camera": {"fieldOfView": 45, "cullingMask": ["Scenery"]}})");
  Lagoon(2);
  // The meshes of the squares near the lagoon, and their triangles, in a stable order.
  const auto squares = [] {
    std::vector<std::pair<Ref<Object>, std::string>> found;
    for (const Ref<Object>& object : AllObjects()) {
      const Ref<Mesh> mesh = object.As<Mesh>();
      // Squares built on the way along the rock may still exist after the return, so those centred
      // beyond x = 200 are left out of the comparison.
      if (!mesh || !mesh->Name().starts_with("Terrain ") || mesh->LocalBounds().Center().x > 200) {
        continue;
      }
      const Geometry& data = mesh->Data();
      // Name, vertices and indices together form the key, so the later comparison is bit for bit.
      std::string bytes = mesh->Name();
      bytes.append(reinterpret_cast<const char*>(data.vertices.data()),
                   std::span(data.vertices).size_bytes());
      bytes.append(reinterpret_cast<const char*>(data.indices.data()),
                   std::span(data.indices).size_bytes());
      found.emplace_back(object, std::move(bytes));
    }
    // Meshes that are built again may be listed in another order, so they are sorted by content
    // before being paired up.
    std::ranges::sort(found, {}, &std::pair<Ref<Object>, std::string>::second);
    return found;
  };
  Frames();
  const auto before = squares();
  const int draws = Graphics::LastFrame().draws;
  ASSERT_FALSE(before.empty());

  // Far enough along the rock that every square of the first view is let go of.
  for (int step = 0; step < 20; ++step) {
    camera->GetTransform().SetPosition({400 + step * 40.F, 24, -30});
    Frames();
  }
  // A Ref turns false once its object is destroyed. Without this check, squares that had simply
  // been kept would pass as rebuilt.
  EXPECT_TRUE(std::ranges::none_of(before, [](const auto& square) { return bool(square.first); }));

  camera->GetTransform().SetPosition({0, 24, -30});
  Frames();
  const auto after = squares();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].second, before[i].second);
  EXPECT_EQ(Graphics::LastFrame().draws, draws);
  EXPECT_LE(draws, 8) << "one draw for each material in view";
}

TEST_F(TerrainTest, TheSeabedSceneStaysWithinAFramesBudget) {
  EnableDrawing();
  // An empty view would meet both limits, so the load itself has to succeed first.
  ASSERT_TRUE(LoadScene("Seabed"));
  Frames();
  EXPECT_LT(Graphics::LastFrame().triangles, 25000);
  EXPECT_LT(Graphics::LastFrame().draws, 150);
}

}  // namespace
}  // namespace sandfin
