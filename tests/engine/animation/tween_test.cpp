/*
 * Checks eases, curves and tweens by their values at chosen times, and the order and number of
 * their callbacks. The first two are plain functions of time, while tweens need the fixture's
 * engine, whose clock the tests move on in steps. Ends are checked for the target's pose, the
 * callbacks made and whether a coroutine waiting for the tween resumes.
 */
#include "engine/animation/tween.h"

#include "engine/animation/curve.h"
#include "engine/core/json.h"
#include "support/motion.h"

namespace sandfin {
namespace {

struct TweenTest : EngineTest {
  Ref<Transform> NewTarget() { return SceneObject::Create("Target")->GetTransform(); }
};

// Wraps the wait in a task, so a test can ask by IsDone whether the waiter has been resumed.
Task<> Await(Tween tween) { co_await tween; }

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const EnumMember& member : EnumMembers<Ease>()) {
    const auto ease = static_cast<Ease>(member.value);
    // Step is a jump by design.
    if (ease == Ease::Step) continue;
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.0F), Eased(ease, (i + 1) / 1000.0F), 0.05) << member.name;
    }
  }
  // InCirc at 0.6 is 1 - sqrt(1 - 0.36), which is 0.2. OutBack has to pass 1 before it settles
  // there.
  EXPECT_NEAR(Eased(Ease::InCirc, 0.6F), 0.2, 1e-5);
  EXPECT_GT(Eased(Ease::OutBack, 0.6F), 1.05);
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
  Curve curve;
  FromJson(Json::parse(R"([[0, 0], [1, 9], [2, 10], [3, 10], [4, 0, "Linear"]])"), curve);
  for (float time = 0; time < 3; time += 0.01F) {
    // The curve may not fall anywhere up to 3, so it cannot swing above the flat stretch between
    // its two keys of 10. The min keeps the later time out of the linear fall that follows.
    EXPECT_LE(curve.Evaluate(time), curve.Evaluate(std::min(time + 0.01F, 3.0F)) + 1e-5F);
  }
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 9);
  EXPECT_FLOAT_EQ(curve.Evaluate(3.25F), 7.5);
  EXPECT_FLOAT_EQ(curve.Evaluate(9), 0);
  EXPECT_THROW(FromJson(Json::parse("[[1, 0], [0, 1]]"), curve), DataError);
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndLoops) {
  const Ref<Transform> target = NewTarget();
  int completions = 0;
  Tweens::Move(target, {10, 0, 0}, 1)
      .SetEase(Ease::Linear)
      .SetDelay(0.5F)
      .SetLoops(2, LoopStyle::Yoyo)
      .OnComplete([&] { ++completions; });
  Seconds(0.25);
  // Moved during the delay, so the tween must start from 2 and not from 0. At 1 s it is halfway to
  // 10, at 6; at 1.75 s it is a quarter of the way back, at 8. At 2.5 s both loops are over, and
  // completion is reported once for the two.
  target->SetPosition({2, 0, 0});
  Seconds(0.75);
  EXPECT_THAT(target->Position(), IsNear({6, 0, 0}));
  Seconds(0.75);
  EXPECT_THAT(target->Position(), IsNear({8, 0, 0}));
  Seconds(1);
  EXPECT_EQ(target->Position(), Vec3(2, 0, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequencePlaysJoinedAndAppendedStepsOnOneTimeLine) {
  const Ref<Transform> target = NewTarget();
  std::string calls;
  // The turn and the move share the first 0.25 s, then comes the callback, a pause until 0.5 s and
  // the jump until 1 s. At 0.75 s the jump is at its top, 3 high and halfway to x = 4.
  const Tween lunge =
      Sequence()
          .Join(Tweens::LookAt(target, {5, 0, 0}, 0.25F))
          .Join(Tweens::Move(target, {0, 0, -1}, 0.25F))
          .AppendCallback([&] { calls += "a"; })
          .AppendInterval(0.25F)
          .Append(
              Tweens::Jump(target, {4, 0, -1}, 3, 1, 0.5F).SetEase(Ease::Linear).OnComplete([&] {
                calls += "b";
              }))
          .OnComplete([&] { calls += "c"; });
  const Task<> waiter = Await(lunge);
  Seconds(0.75);
  EXPECT_THAT(target->Forward(), IsNear(kRight));
  EXPECT_THAT(target->Position(), IsNear({2, 3, -1}));
  EXPECT_EQ(calls, "a");
  EXPECT_FALSE(waiter.IsDone());
  Seconds(0.3);
  EXPECT_EQ(target->Position(), Vec3(4, 0, -1));
  EXPECT_EQ(calls, "abc");
  EXPECT_TRUE(waiter.IsDone());
}

TEST_F(TweenTest, EveryEarlyEndIsSilentAndReleasesTheWaiter) {
  // Each ending is paired with the x it leaves. Half a second at speed 5 is 2.5 for a kill,
  // completing goes on to 10, and a destroyed target has no position to check.
  const std::pair<std::function<void(Ref<Transform>)>, float> endings[] = {
      {[](auto target) { Tweens::Kill(target); }, 2.5F},
      {[](auto target) { Tweens::Complete(target, Callbacks::Skip); }, 10},
      {[](auto target) { Destroy(target->Owner()); }, 0}};
  for (const auto& [end, x] : endings) {
    const Ref<Transform> target = NewTarget();
    const Tween step = Tweens::MoveAtSpeed(target, {10, 0, 0}, 5).SetEase(Ease::Linear);
    const Task<> waiter = Await(Sequence().Append(step).OnComplete([] { ADD_FAILURE(); }));
    Seconds(0.5);
    end(target);
    Frames(2);
    EXPECT_TRUE(waiter.IsDone());
    // Long enough for a step that had survived to reach 10 and show itself.
    Seconds(2);
    if (target) EXPECT_NEAR(target->Position().x, x, 1e-3);
  }
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensAndCompleteAllSkipsEndlessLoops) {
  const Ref<Transform> target = NewTarget();
  const Tween endless = Tweens::PunchRotation(NewTarget(), {0, 0, 12}, 3).SetLoops(Tween::kForever);
  Sequence()
      .AppendCallback([=] {
        // Kills the sequence that is making this call, so its move never happens. The scale is
        // started after the kill and lives on to be completed.
        Tweens::Kill(target);
        Tweens::Scale(target, Vec3(2), 1);
      })
      .Append(Tweens::Move(target, kUp, 1));
  Frames();
  Tweens::CompleteAll();
  EXPECT_EQ(target->Position(), Vec3(0));
  EXPECT_EQ(target->LocalScale(), Vec3(2));
  EXPECT_TRUE(endless.IsRunning());
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBeganAlsoWhilePaused) {
  const Ref<Transform> target = NewTarget();
  Time::SetScale(0);
  Tweens::PunchScale(target, Vec3(0.5F), 0.25F).SetClock(Clock::Unscaled);
  Tweens::ShakePosition(target, 0.5F, 2).SetClock(Clock::Unscaled);
  float peak = 0;
  float reach = 0;
  // Half a second covers the 0.25 s punch and the whole shake. With time scaled to 0, only the
  // unscaled clock moves them.
  PlayAt(60, 0.5, [&](float) {
    peak = std::max(peak, target->LocalScale().x);
    reach = std::max(reach, glm::length(target->Position()));
  });
  EXPECT_NEAR(peak, 1.5, 0.02);
  EXPECT_NEAR(reach, 1.6, 0.1);
  // Compared exactly: the starting values are restored, not merely approached.
  EXPECT_EQ(target->LocalScale(), Vec3(1));
  EXPECT_EQ(target->Position(), Vec3(0));
}

}  // namespace
}  // namespace sandfin
