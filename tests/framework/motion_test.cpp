/*
 * Checks the easing curves against known values, then runs frames to see how scale pops and
 * smoothed followers move real objects. The expected numbers of the latter depend on the length of
 * a frame.
 */
#include "framework/motion/scale_popper.h"
#include "framework/motion/smoothed_transform.h"
#include "support/framework_test.h"

namespace sandfin {
namespace {

using enum Easing::EaseType;
using MotionTest = FrameworkTest;

// Row n belongs to the type whose value is n, so the order of the rows matters. The times 1 and
// 4.6 of 5 give the two columns; in the second row, 0.2 squared is 0.04 and 0.92 squared is
// 0.8464.
TEST(Easing, EveryCurveRunsFromZeroToOneThroughItsKnownValues) {
  // At 20% and at 92% of the duration, in the order of the types.
  constexpr double kProgress[][2] = {
      {0.2000, 0.9200},  {0.0400, 0.8464},  {0.3600, 0.9936}, {0.0800, 0.9872},   {0.0489, 0.8747},
      {0.3090, 0.9921},  {0.0955, 0.9843},  {0.0039, 0.5743}, {0.7500, 0.9983},   {0.0078, 0.9985},
      {0.0202, 0.6081},  {0.6000, 0.9968},  {0.0417, 0.9936}, {-0.0020, -0.0600}, {1.1250, 0.9984},
      {-0.0039, 0.9990}, {-0.0465, 0.6635}, {0.7058, 1.0095}, {-0.0926, 1.0259},  {0.0600, 0.9516},
      {0.3025, 0.9934},  {0.1138, 0.9706},
  };
  for (int index = 0; index < std::ssize(kProgress); ++index) {
    const auto type = static_cast<Easing::EaseType>(index);
    SCOPED_TRACE(EnumName(type));
    EXPECT_NEAR(Easing::Progress(type, 0, 5), 0, 1e-6);
    EXPECT_NEAR(Easing::Progress(type, 1, 5), kProgress[index][0], 1e-4);
    EXPECT_NEAR(Easing::Progress(type, 4.6F, 5), kProgress[index][1], 1e-4);
    EXPECT_NEAR(Easing::Progress(type, 5, 5), 1, 1e-6);
  }
}

TEST(Easing, NumbersOvershootAndExtrapolateButRotationsDoNot) {
  // Twice the duration gives a progress of 4, and 1 + 4 * (2 - 1) = 5. The next curve reaches 1.1,
  // so 90 becomes 99, whereas the rotation stops at its end.
  EXPECT_FLOAT_EQ(Easing::Ease(EaseIn, 2, 1, 1.0F, 2.0F), 5);
  EXPECT_NEAR(Easing::Ease(EaseOutBack, 0.6F, 1, 0.0F, 90.0F), 99, 0.1);
  const Quat end = AngleAxis(90, kUp);
  EXPECT_NEAR(Angle(Easing::Ease(EaseOutBack, 0.6F, 1, kNoRotation, end), end), 0, 0.1);
}

TEST_F(MotionTest, APopEndsOnTimeWithEveryCurve) {
  const Ref<SceneObject> object = Spawn(R"({"scale": 3})");
  for (const EnumMember& curve : EnumMembers<Easing::EaseType>()) {
    SCOPED_TRACE(curve.name);
    int ends = 0;
    // Growth from 3 to 6 takes 0.1 seconds, and three frames are half of that, hence 4.5. The 0.21
    // seconds back are no whole number of frames, so the last one passes the end and must still
    // leave exactly 3.
    ScalePopper::Pop(object, 2, 0.1F, 0.21F, Linear, static_cast<Easing::EaseType>(curve.value),
                     [&] { ++ends; });
    Frames(3);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 4.5, 1e-3);
    Seconds(0.3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vec3(3));
    EXPECT_FALSE(object->GetComponent<ScalePopper>());
  }
}

TEST_F(MotionTest, AFollowerSmoothsEachAxisItsOwnWayAndTurnsTheShortWay) {
  const auto target = Spawn(R"({"position": 8, "rotation": [0, 20, 0]})");
  const auto follower = Spawn(R"({"rotation": [0, 340, 0], "SmoothedTransform": {
    "_smoothingSpecPosX": ["NO_SMOOTH", 0], "_smoothingSpecPosY": ["LAMBDA", 0.5],
    "_smoothingSpecRotY": ["EXP", 0.25]}})");
  Frames();
  follower->GetComponent<SmoothedTransform>()->SetTarget(target->GetTransform());
  Frames();
  // From 340 to 20 is 40 degrees by way of 360, and a quarter of that leads to 350.
  EXPECT_NEAR(follower->GetTransform().EulerAngles().y, 350, 0.01);
  Frames(59);
  // By now x has arrived at once, the gap of 8 in y has halved twice to 2, and z, which has no
  // entry, has not moved.
  EXPECT_NEAR(glm::distance(follower->GetTransform().Position(), Vec3(8, 6, 0)), 0, 0.01);
}

}  // namespace
}  // namespace sandfin
