/*
 * Checks the character controller, triggers, queries and rigid bodies against shapes whose results
 * can be worked out by hand. The fixture lays a seabed with its top at y = 0 and puts a shark on
 * it, which the tests move through Swim or place directly. A Witness on either side of a contact
 * records the hooks it receives, so a test compares the story of an encounter and not just its
 * outcome. Several tests repeat the same motion at different frame rates, which must agree.
 */
#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "support/motion.h"

namespace sandfin {
namespace {

// Objects made from a template may carry this suffix, which would get in the way of the
// comparisons.
std::string NameOf(Ref<Collider> collider) { return ReplaceAll(collider->Name(), "(Clone)", ""); }

/// Writes down its hooks, leaving out repeats.
struct Witness : Component {
  void Note(const std::string& what) {
    // Drops a note only when it equals the one just before it, so a stay in each frame becomes one
    // entry, but a second stay after an exit is kept.
    if (seen.empty() || seen.back() != what) seen.push_back(what);
  }
  void OnTriggerEnter(Ref<Collider> other) override {
    // Bypasses Note on purpose of counting: two enters in a row must show as two.
    seen.push_back("enter " + NameOf(other));
    // Switches the object off inside its own hook, while the contacts are still being reported.
    if (vanishes) Owner().SetActive(false);
  }
  void OnTriggerStay(Ref<Collider> other) override { Note("stay " + NameOf(other)); }
  void OnTriggerExit(Ref<Collider> other) override { Note("exit " + NameOf(other)); }
  void OnCollisionEnter(const Collision& hit) override { Note("bump " + NameOf(hit.collider)); }
  void OnControllerHit(const ControllerHit& hit) override { Note("hit " + NameOf(hit.collider)); }

  std::vector<std::string> seen;
  bool vanishes = false;
};

struct PhysicsTest : EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    RegisterTypes<Witness>();
    Start();
    Spawn(R"({"name": "Seabed", "position": [0, -1, 0], "BoxCollider": {"size": [600, 2, 600]}})");
    // The capsule is 2.4 high around y = 1.2, so its lowest point is at the object's own position.
    // The mouth is a second collider in front, with a radius of only 0.1.
    shark = Spawn(R"({"name": "Shark", "layer": "Player", "Witness": {},
      "CharacterController": {"radius": 0.8, "height": 2.4, "center": [0, 1.2, 0]},
      "children": [{"name": "Mouth", "position": [0, 1.2, 1], "SphereCollider": {"radius": 0.1}}]})")
                ->GetComponent<CharacterController>();
  }

  /// Thin walls of many triangles along a line on the ground, which lean by this much.
  void AddWall(const std::vector<Vec2>& line, Vec3 lean = Vec3(0)) {
    std::vector<Vec3> corners;
    for (std::size_t i = 1; i < line.size(); ++i) {
      // Each stretch becomes 20 pieces of two triangles, all 4 high. The many seams give a sliding
      // controller plenty of edges to catch on, which it must not do.
      for (int piece = 0; piece < 20; ++piece) {
        const Vec2 from = Lerp(line[i - 1], line[i], piece / 20.0F);
        const Vec2 to = Lerp(line[i - 1], line[i], (piece + 1) / 20.0F);
        const Vec3 a(from.x, 0, from.y), b(to.x, 0, to.y), up = kUp * 4.0F + lean;
        corners.insert(corners.end(), {a, b, b + up, a, b + up, a + up});
      }
    }
    Add<MeshCollider>("Wall")->SetTriangles(corners);
  }

  /// Moves as the game does: forwards, and then down onto the sand.
  Vec3 Swim(Vec3 velocity, double seconds, int rate = 60) {
    PlayAt(rate, seconds, [&](float step) {
      // Two separate moves, so that the drop cannot shorten the way forwards. Gravity serves as a
      // steady speed here and does not build up from step to step.
      shark->Move(velocity * step);
      shark->Move(Physics::kGravity * step);
    });
    return Place().Position();
  }

  Transform& Place() { return shark->GetTransform(); }

  Ref<CharacterController> shark;
};

TEST_F(PhysicsTest, TheControllerSlidesAlongRockAtFullSpeedAndLevelAtEveryFrameRate) {
  AddWall({{-5, 3}, {45, 3}}, {0, 0, 2});
  for (const int rate : {10, 30, 60, 144}) {
    Place().SetPosition(Vec3(0));
    const Vec3 end = Swim({10, 0, 10}, 3, rate);
    EXPECT_NEAR(end.x, 30, 0.1) << rate;
    EXPECT_NEAR(end.y, 0, 0.01) << rate;
    // The wall recedes by half its height, so at the lower sphere's centre, 0.8 up, it stands at z
    // = 3.4. The radius of 0.8, measured along z against the slope, is 0.8 * 1.118 = 0.894, which
    // leaves 2.506. Along x the full 10 * 3 = 30 is kept, and y shows that the shark does not
    // climb the slope.
    EXPECT_NEAR(end.z, 2.506, 0.02) << rate;
  }
  EXPECT_THAT(shark->GetComponent<Witness>()->seen, testing::Contains("hit Wall"));
}

TEST_F(PhysicsTest, TheControllerRestsInANarrowCornerAndLeavesItFreely) {
  AddWall({{-3, 0}, {0, 15}, {3, 0}});
  const Vec3 corner = Swim({1, 0, 20}, 2);
  // The walls meet at z = 15 and close in by 1 for every 5. A circle of radius 0.8 fits up to
  // about 4.08 before the tip, at 10.92.
  EXPECT_NEAR(corner.z, 10.9, 0.4);
  // Pushed on into the corner one step at a time, the shark must not tremble or creep.
  for (int frame = 0; frame < 10; ++frame)
    EXPECT_THAT(Swim({1, 0, 20}, kStep), IsNear(corner, 0.02F));
  // Half a second at 10 takes it exactly 5 back, so the walls do not hold it.
  EXPECT_THAT(Swim({0, 0, -10}, 0.5), IsNear(corner - kForward * 5.0F, 0.02F));
}

TEST_F(PhysicsTest, NoStepTakesTheControllerThroughAWallOrOntoARock) {
  // A closed ring, with one corner pointing inwards at (0, -3).
  AddWall({{-9, -9}, {0, -3}, {9, -9}, {7, 9}, {0, 25}, {-7, 9}, {-9, -9}});
  Spawn(R"({"position": [3, 0, 3], "SphereCollider": {"radius": 2}})");
  Spawn(R"({"position": [-4, 1, 4], "rotation": [0, 30, 0], "BoxCollider": {"size": 3}})");
  RandomSequence random(5);
  for (int i = 0; i < 1500; ++i) {
    // The seed makes the steps the same in each run. One in 50 may be up to 60 long, far more than
    // the ring is wide, so a move that checked only its end would land outside.
    const Vec2 step = random.InsideUnitCircle() * (i % 50 == 0 ? 60.0F : 3.0F);
    shark->Move({step.x, 0, step.y});
    shark->Move(-kUp);
    const Vec3 at = Place().Position();
    ASSERT_NEAR(at.y, 0, 0.02) << i;
    for (const Vec3& side : {kRight, -kRight}) {
      // At 3.5 the rays pass over the sphere, 2 high, and the box, 2.5 high, but still meet the
      // walls, which reach 4. Hitting something on both sides means that the shark is still
      // inside.
      ASSERT_TRUE(Physics::Raycast(at + kUp * 3.5F, side, 30, LayerMask::Only(0))) << ToText(at);
    }
  }
}

TEST_F(PhysicsTest, TriggersTellBothSidesWhoeverMoves) {
  // Spans y from 2 to 4, so the shark's top at 2.4 touches it and the mouth at 1.2 passes below.
  // That leaves one visitor to report.
  const auto gate = Spawn(R"({"name": "Gate", "position": [0, 3, 4], "Witness": {},
                              "BoxCollider": {"isTrigger": true, "size": [9, 2, 1]}})");
  Swim({0, 0, 10}, 1);
  const std::vector<std::string> pass = {"enter Shark", "stay Shark", "exit Shark"};
  // Takes the record and leaves it empty, so the second pass is compared on its own.
  EXPECT_EQ(std::exchange(gate->GetComponent<Witness>()->seen, {}), pass);
  EXPECT_THAT(shark->GetComponent<Witness>()->seen, testing::Contains("exit Gate"));

  Transform& net = gate->GetTransform();
  // Now the gate travels from z = 4 to 14 past the resting shark at 10, and must tell the same
  // story.
  PlayAt(60, 1, [&](float step) { net.SetPosition(net.Position() + kForward * (10 * step)); });
  EXPECT_EQ(gate->GetComponent<Witness>()->seen, pass);

  // Solid now, the gate begins at z = 13.5 and stops a swim that would have gone to 20.
  gate->GetComponent<Collider>()->SetTrigger(false);
  EXPECT_LT(Swim({0, 0, 10}, 1).z, 13.5);
}

TEST_F(PhysicsTest, APickupFiresOnceAndADisabledControllerTouchesNothing) {
  const auto pickup = Spawn(R"({"position": [9, 1, 0], "Witness": {},
                                "SphereCollider": {"isTrigger": true, "radius": 2}})");
  const Ref<Witness> witness = pickup->GetComponent<Witness>();
  witness->vanishes = true;
  // The mouth has a collider of its own, which would set off the pickup even with the controller
  // disabled.
  Place().Child(0).Owner().SetActive(false);
  shark->SetEnabled(false);
  Place().SetPosition({9, 0, 0});
  Frames(2);
  EXPECT_THAT(witness->seen, testing::IsEmpty());

  shark->SetEnabled(true);
  Place().Child(0).Owner().SetActive(true);
  Frames(3);
  // Controller and mouth both lie within the pickup, but it vanishes at the first contact, so the
  // other must not be reported.
  EXPECT_THAT(witness->seen, testing::ElementsAre("enter Shark"));
  // Switched on again around the resting shark, it counts as entered anew.
  pickup->SetActive(true);
  Frames();
  EXPECT_EQ(witness->seen.size(), 2);
}

TEST_F(PhysicsTest, QueriesFilterAndSeeWhatMovedInTheSameFrame) {
  const auto rock = Spawn(R"({"position": [0, 1, 10], "scale": 2, "BoxCollider": {}})");
  Spawn(R"({"position": [0, 1, 5], "SphereCollider": {"isTrigger": true}})");
  const auto reach = [](Vec3 direction, Triggers triggers) {
    const auto hit = Physics::Raycast(kUp, direction, 20, LayerMask::Only(0), triggers);
    return hit ? hit->distance : -1;
  };
  // The direction's length of 7 must not change the distance: the trigger's sphere begins at 5 -
  // 0.5 = 4.5. With triggers ignored, the next ray goes on to the rock at 10 - 1 = 9.
  EXPECT_NEAR(reach(kForward * 7.0F, Triggers::Include), 4.5, 0.02);
  EXPECT_NEAR(reach(kForward, Triggers::Ignore), 9, 0.02);
  EXPECT_EQ(reach(Vec3(0), Triggers::Include), -1);
  // No frame is played before the next query, which must already miss the rock at its old place.
  rock->GetTransform().SetPosition({6, 1, 0});
  EXPECT_EQ(reach(kForward, Triggers::Ignore), -1);

  // This one starts inside the shark.
  const auto hit = Physics::Raycast2D({0, 1}, {1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, rock->GetComponent<Collider>());
  EXPECT_THAT(hit->normal, IsNear(-kRight, 0.02F));

  const auto player = LayerMask::Only(*FindLayer("Player"));
  EXPECT_THAT(Physics::OverlapSphere({0, 1, -5}, 4.3F, player), testing::ElementsAre(shark));
  // The first sphere is 4.2 from the shark's side and reaches it with 4.3. This one is 4 away
  // along both x and z, about 5.66 in all, so it misses although its bounding box overlaps the
  // shark.
  EXPECT_THAT(Physics::OverlapSphere({4, 1, -4}, 4.3F, player), testing::IsEmpty());
}

TEST_F(PhysicsTest, ABatchOfRaysHitsWhatEachRayHitsAlone) {
  Spawn(R"({"position": [0, 1, 6], "scale": 2, "BoxCollider": {}})");
  Spawn(R"({"position": [-5, 1, -3], "SphereCollider": {"radius": 1.5}})");
  Spawn(R"({"position": [5, 1, 3], "SphereCollider": {"isTrigger": true}})");
  Spawn(R"({"position": [-2, 1, 5], "layer": "Player", "BoxCollider": {}})");
  Spawn(R"({"position": [40, 1, 0], "BoxCollider": {}})");
  AddWall({{3, -8}, {9, -2}});
  AddWall({{-9, 6}, {-3, 9}}, {1, 0, 0});

  for (const Triggers triggers : {Triggers::Include, Triggers::Ignore}) {
    // The second origin lies in the middle of the first box, to compare rays that start inside a
    // collider.
    for (const Vec3& origin : {Vec3(0, 1, 0), Vec3(0, 1, 6), Vec3(2, 1, -2)}) {
      std::vector<Ray> rays;
      for (int i = 0; i < 90; ++i) {
        const float turn = i * 4 * kDegToRad;
        // A full circle in steps of 4 degrees, tilted down, level and up in turn. The directions
        // are not all of unit length.
        rays.push_back({origin, {std::sin(turn), (i % 3 - 1) * 0.1F, std::cos(turn)}});
      }
      // A ray without a direction must keep its place in the results, so that the indices still
      // match.
      rays.push_back({origin, Vec3(0)});
      const auto hits = Physics::RaycastBatch(rays, 12, LayerMask::Only(0), triggers);
      ASSERT_EQ(hits.size(), rays.size());
      int hit = 0;
      for (std::size_t i = 0; i < rays.size(); ++i) {
        const auto alone =
            Physics::Raycast(rays[i].origin, rays[i].direction, 12, LayerMask::Only(0), triggers);
        ASSERT_EQ(hits[i].has_value(), alone.has_value()) << i;
        if (!alone) continue;
        ++hit;
        EXPECT_EQ(hits[i]->collider, alone->collider) << i;
        // Compared exactly: the batch has to give the very same numbers, not merely close ones.
        EXPECT_EQ(hits[i]->distance, alone->distance) << i;
        EXPECT_EQ(hits[i]->point, alone->point) << i;
      }
      // Guards against a comparison in which nearly all rays miss and so agree about nothing.
      EXPECT_GT(hit, 10);
    }
  }
  EXPECT_TRUE(Physics::RaycastBatch({}, 12, LayerMask::Only(0)).empty());
}

TEST_F(PhysicsTest, ABodyWaitsFallsAlikeAtEveryFrameRateAndComesToRest) {
  std::optional<Vec3> first;
  for (const int rate : {30, 60, 144}) {
    const auto crate = Spawn(R"({"position": [9, 10, 0], "BoxCollider": {}, "Witness": {},
                                 "RigidBody": {"isKinematic": true}})");
    const Ref<RigidBody> body = crate->GetComponent<RigidBody>();
    // While kinematic, the crate must hang at its height of 10. A fall during this half second
    // would show in the position checked after release.
    PlayAt(rate, 0.5);
    body->SetKinematic(false);
    body->AddImpulse({2, 0, 0});
    PlayAt(rate, 1);
    // The first rate is compared with fixed numbers, and each later one with the result of the
    // rate before it.
    EXPECT_THAT(crate->GetTransform().Position(), IsNear(first.value_or(Vec3(10.6, 5.9, 0)), 0.2F));
    first = crate->GetTransform().Position();
    PlayAt(rate, 4);
    // A cube with sides of 1 rests with its centre 0.5 above the seabed.
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5, 0.05);
    EXPECT_THAT(crate->GetComponent<Witness>()->seen, testing::ElementsAre("bump Seabed"));
    // Removed so that the next crate falls onto the seabed and not onto this one.
    Destroy(crate);
  }
}

}  // namespace
}  // namespace sandfin
