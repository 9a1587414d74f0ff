/*
 * Checks curves by distance along them, a follower that keeps an even speed, and an agent that
 * finds its way with and without a grid. Paths are given in local points but measured in world
 * units, so position and scale enter into the expected numbers. The moving tests look at each
 * frame on the way and not just at the end.
 */
#include "engine/navigation/path_agent.h"
#include "engine/navigation/path_follower.h"
#include "engine/physics/physics.h"
#include "support/motion.h"

namespace sandfin {
namespace {

using NavigationTest = EngineTest;

TEST_F(NavigationTest, APathIsMeasuredInTheWorldAndKnowsItsEnds) {
  const auto path = Spawn(R"({"position": [0, 1, 0], "scale": 2,
                              "BezierPath": {"points": [[0, 0, 0], [1, 0, 0], [5, 0, 0]]}})")
                        ->GetComponent<BezierPath>();
  // Scaled by 2, the path is 10 long, so 13 is 3 too far: Loop starts again at 3, Reverse comes
  // back to 7, and Stop stays at 10.
  EXPECT_THAT(path->PointAtDistance(13, EndOfPath::Loop), IsNear({3, 1, 0}));
  EXPECT_THAT(path->PointAtDistance(13, EndOfPath::Reverse), IsNear({7, 1, 0}));
  EXPECT_THAT(path->PointAtDistance(13, EndOfPath::Stop), IsNear({10, 1, 0}));
  EXPECT_THAT(path->DirectionAtDistance(13, EndOfPath::Reverse), IsNear(-kRight));
  path->GetTransform().SetPosition({-1, 0, 0});
  // The path now starts at x = -1, so the point nearest to x = 4 is 5 along, however far off the
  // line the query lies.
  EXPECT_NEAR(path->ClosestDistanceAlong({4, 7, 7}), 5, 1e-3);
  path->SetPoints({}, true);
  // Without points, the path gives the place of its object.
  EXPECT_THAT(path->PointAtDistance(3), IsNear({-1, 0, 0}));
}

TEST_F(NavigationTest, AFollowerCirclesAtAnEvenSpeedFacingForwards) {
  Transform& fish =
      Spawn(R"({"PathFollower": {"path": "Path", "speed": 6}, "children": [{"name": "Path",
    "BezierPath": {"closed": true, "points": [[0, 0, 0], [5, 0, 5], [0, 0, 12], [-5, 0, 5]]}}]})")
          ->GetTransform();
  // A speed of 6 is 0.1 for each frame at 60 a second. The path is a child of the fish, so the
  // even steps also show that the moving fish does not drag its own curve along.
  for (int frame = 0; frame < 700; ++frame) {
    const Vec3 before = fish.Position();
    Frames();
    ASSERT_NEAR(glm::distance(before, fish.Position()), 0.1, 0.002);
    ASSERT_LT(Angle(fish.Position() - before, fish.Forward()), 20);
  }
}

TEST_F(NavigationTest, AnAgentGoesRoundObstaclesWithAGridAndStraightWithout) {
  // The straight way crosses this wall near x = 0.6. The second box adjoins its right end and
  // makes a pocket on that side.
  Spawn(R"({"position": [0, 1, 10], "BoxCollider": {"size": [20, 4, 1]}})");
  Spawn(R"({"position": [10, 1, 6], "BoxCollider": {"size": [1, 4, 8]}})");
  for (const bool hasGrid : {false, true}) {
    if (hasGrid) Spawn(R"({"NavGrid": {"size": 60}})");
    const Ref<PathAgent> agent = Add<PathAgent>();
    agent->maxSpeed = 10;
    agent->SetDestination({3, 5, 50});
    bool hasTouched = false;
    EXPECT_TRUE(RunUntil([&] {
      hasTouched |= !Physics::OverlapSphere(agent->GetTransform().Position(), 0.3F).empty();
      return agent->HasArrived();
    }));
    // The agent must touch a wall without the grid and must not with it. The destination's height
    // of 5 is ignored, and it arrives on the ground.
    EXPECT_NE(hasTouched, hasGrid);
    EXPECT_THAT(agent->GetTransform().Position(), IsNear({3, 0, 50}));
  }
}

}  // namespace
}  // namespace sandfin
