/*
 * Plays effects on spawned objects and measures what can be seen of them: the points of a rope,
 * the lag of a bone, the pieces of a wall, the scale and colour of an icon. Objects come from
 * JSON, then time is played in frames or seconds, so the expected numbers follow from the sizes
 * and times given here. Where an effect depends on movement, the test moves the transform itself
 * and lets the effect catch up.
 */
#include "engine/canvas/graphic.h"
#include "engine/effects/feedback_player.h"
#include "engine/effects/mesh_explosion.h"
#include "engine/effects/spring_bone.h"
#include "engine/render/line_renderer.h"
#include "support/motion.h"

namespace sandfin {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ARopeSagsAndFollowsItsEnds) {
  const auto boat = Spawn(R"({"LineRenderer": {}, "Rope": {"start": ".", "end": "Hook"},
                              "children": [{"name": "Hook", "position": [10, 0, 0]}]})");
  // A reference into the component, so the checks below see the points of the latest frame.
  const std::vector<Vec3>& points = boat->GetComponent<LineRenderer>()->points;
  Seconds(4);
  EXPECT_THAT(points[6], IsNear({5, -1.2, 0}, 0.3F));
  // The ends are 10 apart again, so the middle hangs as deep as before and only the direction
  // changes.
  boat->GetTransform().Child(0).SetPosition({0, 0, 10});
  Seconds(4);
  EXPECT_THAT(points[6], IsNear({0, -1.2, 5}, 0.4F));
  EXPECT_EQ(points.back(), Vec3(0, 0, 10));
}

TEST_F(EffectsTest, ABoneLagsInATurnAlikeAtEveryFrameRateUnlessItIsRigid) {
  Start();
  Transform& body = Spawn(R"({"children": [{"name": "Tail", "SpringBone": {}}]})")->GetTransform();
  const Transform& tail = body.Child(0);
  // Lets the bone settle, turns the body at 180 degrees a second for half a second, and returns
  // the angle by which the bone trails behind. The first check proves that no lag is left from the
  // call before.
  const auto lagAfterTurn = [&](int rate) {
    Seconds(2);
    EXPECT_THAT(tail.Forward(), IsNear(body.Forward()));
    PlayAt(rate, 0.5,
           [&](float step) { body.SetRotation(AngleAxis(180 * step, kUp) * body.Rotation()); });
    return SignedAngle(tail.Forward(), body.Forward(), kUp);
  };
  const float lag = lagAfterTurn(30);
  EXPECT_GT(lag, 4);
  EXPECT_NEAR(lagAfterTurn(144), lag, 0.3);
  tail.GetComponent<SpringBone>()->stiffness = 1;
  EXPECT_NEAR(lagAfterTurn(60), 0, 0.1);
}

TEST_F(EffectsTest, AnExplodedWallScattersOnTheSeabedAndVanishes) {
  // The box is 2 high around y = -1, so its top is at 0 and no piece may sink below that.
  Spawn(R"({"position": [0, -1, 0], "BoxCollider": {"size": [200, 2, 200]}})");
  const auto wall = Spawn(R"({"template": "models/breakable_wall.glb", "MeshExplosion": {}})");
  wall->GetComponent<MeshExplosion>()->Explode(wall);
  Seconds(1.6);
  float spread = 0;
  for (const Ref<Transform>& piece : wall->GetTransform().Children()) {
    EXPECT_GT(piece->Position().y, 0);
    spread = std::max(spread, std::abs(piece->Position().z));
  }
  EXPECT_GT(spread, 3);
  Seconds(1.5);
  EXPECT_THAT(wall->GetComponentsInChildren<Renderer>(), testing::IsEmpty());
}

TEST_F(EffectsTest, FeedbackPlayedOverItselfLeavesNoTrace) {
  const auto icon = Spawn(R"({"RectTransform": {}, "Image": {}, "FeedbackPlayer": {"feedbacks": [
      {"punchScale": 0.5, "flash": "#FF0000"},
      {"delay": 0.2, "call": [{"target": "Spark", "call": "SetActive", "argument": true}]}]},
    "children": [{"name": "Spark", "active": false}]})");
  // Each play interrupts the last after 4 frames, about 0.07 seconds. If a play took the
  // half-punched scale or the reddened colour for the resting state, the exact comparisons at the
  // end would fail. The delayed call comes 0.2 seconds after the last play, within the 0.4 that
  // follow.
  for (int i = 0; i < 3; ++i) {
    icon->GetComponent<FeedbackPlayer>()->Play();
    Frames(4);
    EXPECT_GT(icon->GetTransform().LocalScale().x, 1.1);
    // The flash goes from white to red, so green is the part that falls.
    EXPECT_LT(icon->GetComponent<Graphic>()->color.g, 0.5);
  }
  Seconds(0.4);
  EXPECT_EQ(icon->GetTransform().LocalScale(), Vec3(1));
  EXPECT_EQ(icon->GetComponent<Graphic>()->color, kWhite);
  EXPECT_TRUE(icon->GetTransform().Child(0).Owner().IsActive());
}

}  // namespace
}  // namespace sandfin
