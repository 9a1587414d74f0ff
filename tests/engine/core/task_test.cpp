/*
 * Plays coroutines frame by frame and checks when they finish, what ends them early and where
 * their errors go. Free coroutines such as AnswerAfter belong to no object, while those of a
 * Swimmer end with it. Steps and endings are written into the shared story, and Tell turns the
 * outcome of a task into such an entry, so the tests compare the order of events as a list.
 */
#include "support/engine_test.h"

namespace sandfin {
namespace {

using TaskTest = EngineTest;
using testing::ElementsAre;

std::vector<std::string> story;

struct Swimmer : Component {
  Task<> SwimFor(Task<> current) {
    // Runs when the coroutine's frame is unwound, finished or not. It reads the label through the
    // component, so the component must still be alive at that moment.
    const ScopeExit note([this] { story.push_back("unwound " + label); });
    co_await current;
    story.emplace_back("arrived");
  }

  Task<> SwimForEver() {
    co_await WaitUntil([this] { return GetTransform().Position().x > 1; });
    story.emplace_back("arrived");
  }

  Routine Flap() {
    while (true) {
      ++flaps;
      co_await NextFrame();
    }
  }

  Routine FlapAndRest() { co_await Flap(); }

  // Long enough to live on the heap, so a read after the object's destruction would touch freed
  // memory instead of bytes that still look right.
  std::string label = "a label too long for the small-string buffer";
  int flaps = 0;
};

Task<int> AnswerAfter(float seconds, Clock clock = Clock::Scaled) {
  co_await Delay(seconds, clock);
  co_return 42;
}

Task<> FailAfter(float seconds) {
  co_await Delay(seconds);
  throw std::runtime_error("sank");
}

Task<> Tell(Task<> task) {
  try {
    co_await task;
    story.emplace_back("done");
  } catch (const std::exception& error) {
    story.emplace_back(error.what());
  }
}

TEST_F(TaskTest, WaitsFollowTheirClocks) {
  Time::SetScale(0);
  const Task<int> instant = AnswerAfter(0);
  const Task<int> scaled = AnswerAfter(0.5F);
  const Task<int> real = AnswerAfter(0.5F, Clock::Real);
  EXPECT_FALSE(instant.IsDone());

  // At 60 frames a second half a second is 30 frames, so the real delay is still open after 29 and
  // done after one more. The scaled one stays open because its clock stands still.
  Frames(29);
  EXPECT_EQ(instant.Result(), 42);
  EXPECT_FALSE(real.IsDone());
  Frames();
  EXPECT_TRUE(real.IsDone());
  EXPECT_FALSE(scaled.IsDone());

  Tell(real);
  EXPECT_THAT(story, ElementsAre("done")) << "a finished task does not yield";
}

TEST_F(TaskTest, EndsSilentlyWithItsObjectOrSceneAndMayStillTouchItsMembers) {
  WriteContent("scenes/Empty.json", "{}");
  const TaskSource<> current;
  const Ref<Swimmer> destroyed = Add<Swimmer>();
  const Ref<Swimmer> unloaded = Add<Swimmer>();
  const std::string unwound = "unwound " + destroyed->label;
  destroyed->SwimFor(current.GetTask());
  destroyed->SwimForEver();
  unloaded->SwimFor(TaskSource().GetTask());
  unloaded->Flap();
  const Task<int> survivor = AnswerAfter(0.1F);

  Destroy(destroyed->Owner());
  Frames();
  // The awaited task completes after the swimmer is gone. Resuming it now would add "arrived" to
  // the story.
  current.SetResult();
  LoadScene("Empty");
  Seconds(0.1);

  EXPECT_THAT(story, ElementsAre(unwound, unwound));
  EXPECT_EQ(survivor.Result(), 42);
}

TEST_F(TaskTest, DeactivationEndsRoutinesButNotTasks) {
  const Ref<Swimmer> swimmer = Add<Swimmer>();
  const Routine routine = swimmer->Flap();
  swimmer->SwimForEver();

  swimmer->Owner().SetActive(false);
  swimmer->Flap();
  swimmer->Owner().SetActive(true);
  EXPECT_FALSE(routine.IsRunning());
  // The first Flap counted 1, and the one called while inactive counts nothing. This one counts 2
  // before Stop, which must reach the inner Flap too, or the three frames below would go on
  // counting.
  swimmer->FlapAndRest().Stop();
  swimmer->GetTransform().SetPosition({2, 0, 0});
  Frames(3);

  EXPECT_EQ(swimmer->flaps, 2);
  EXPECT_THAT(story, ElementsAre("arrived"));
}

TEST_F(TaskTest, FailuresReachTheirAwaiterOrElseTheLog) {
  const Task<int> slow = AnswerAfter(1);
  Tell(WithTimeout(slow, 0.1F));
  // The failure at 0.2 seconds ends the wait at once, without waiting for the slow task. The next
  // line has no failure and so is done only when the slow task is, at one second.
  Tell(WhenAll({slow, FailAfter(0.2F)}));
  Tell(WhenAll({slow, AnswerAfter(0)}));
  // Nobody awaits this one, so its error goes to the log. The same error above was caught by Tell
  // and is not logged, which leaves a count of one.
  FailAfter(0);

  Seconds(0.5);
  EXPECT_THAT(story, ElementsAre("The operation has timed out.", "sank"));
  Seconds(0.5);
  EXPECT_EQ(story.back(), "done");
  EXPECT_EQ(TakeLog("Unobserved task failure: sank"), 1);
}

TEST_F(TaskTest, ATokenCallsBackInsideTheCancelAndEndsItsWaits) {
  CancellationSource source;
  source.Token().OnCancelled([] { story.emplace_back("cancelled"); });
  // The token is a parameter because a coroutine keeps its parameters in its frame. A capture
  // would die with the temporary lambda at the end of this statement.
  const Task<> task = [](CancellationToken token) -> Task<> {
    co_await Delay(1).CancelledBy(token);
    story.emplace_back("too late");
  }(source.Token());

  source.Cancel();
  source.Cancel();
  Frames();

  EXPECT_TRUE(task.IsDone());
  EXPECT_THAT(story, ElementsAre("cancelled"));
}

}  // namespace
}  // namespace sandfin
