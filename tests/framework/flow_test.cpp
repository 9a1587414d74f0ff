/*
 * Runs queued actions, state requests, job counts, next-frame callbacks and timers, and checks
 * their order as text. Callbacks append marks to one string in the fixture, and the tests compare
 * it with the expected sequence. Taking the string empties it, so the next check covers only the
 * steps after it.
 */
#include "framework/flow/action_queue.h"
#include "framework/flow/job_counter.h"
#include "framework/flow/static_frame_messages.h"
#include "framework/flow/timeout_helper.h"
#include "support/framework_test.h"

namespace sandfin {
namespace {

using enum ActionQueue::EActionStart;

class FlowTest : public FrameworkTest {
 protected:
  // The function returned holds its own copy of the text but only a pointer to the fixture, so it
  // must not run after the fixture is gone.
  std::function<void()> Note(std::string text) {
    return [this, text] { trace += text; };
  }

  std::string TakeTrace() { return std::exchange(trace, {}); }

  std::string trace;
};

/// Notes a start as '(', an end as ')' and the end of all as '!'.
class ActionQueueTest : public FlowTest {
 protected:
  ActionQueueTest() {
    queue._pOnActionStarted.Subscribe([this](int id) { trace += '(', started = id; });
    queue._pOnActionEnded.Subscribe([this](int) { trace += ')'; });
    queue._pOnAllActionsEnded.Subscribe(Note("!"));
  }

  ActionQueue queue{"Test"};
  int started = -1;
};

TEST_F(ActionQueueTest, StartPoliciesDecideTheOrderAndDisposalComesLast) {
  EXPECT_EQ(queue.AddAction({}), -1);
  queue.AddAction(Note("a"), {.disposeAction = Note("~a")});
  // NEXT puts an action ahead of those waiting, so c, added last, runs before b, and b before a.
  queue.AddAction(Note("b"), {.start = NEXT});
  queue.AddAction(Note("c"), {.start = NEXT});
  queue.AddAction(Note("d"), {.onActionAdded = [&](int) { trace += '+'; }, .start = NOW});
  EXPECT_EQ(TakeTrace(), "+(d)");
  queue.DoActions();
  EXPECT_EQ(TakeTrace(), "(c)(b)(a)!~a");
}

TEST_F(ActionQueueTest, TheOwnerLimitsAsynchronousActionsAndCancelsByGroup) {
  const int a = queue.AddAction(Note("a"), {.isAsyncAction = true, .groupId = "maps"});
  const int b = queue.AddAction(Note("b"), {.isAsyncAction = true});
  queue.AddAction(Note("c"), {.groupId = "maps"});
  // The limit is asked before a start: a and b stay open as asynchronous actions, which makes two,
  // so c has to wait.
  queue.DoActions([&] { return queue._pActiveCount() < 2; });
  EXPECT_FALSE(queue.IsAllActionsEnded("maps"));
  EXPECT_TRUE(queue.IsAllActionsEnded("unused"));

  queue.CancelActions("maps");
  queue.OnActionComplete(a);
  queue.DoActions();
  EXPECT_TRUE(queue.IsAllActionsEnded("maps"));
  // Two ends follow the two starts: a was running and c had not begun, yet both are closed, while
  // b stays open.
  EXPECT_EQ(TakeTrace(), "(a(b))");
  queue.OnActionComplete(b);
  EXPECT_EQ(TakeTrace(), ")!");
  queue.OnActionComplete(a);
  EXPECT_EQ(TakeLog("[ActionQueue:Test] Failed to find action"), 1);
}

TEST_F(ActionQueueTest, AnActionAddedWhenAllHaveEndedStillRuns) {
  queue._pOnAllActionsEnded.Subscribe([&] {
    // The comparison holds only after the first end; without it, each end would add another b.
    if (trace == "(a)!") queue.AddAction(Note("b"));
  });
  queue.AddAction(Note("a"));
  queue.DoActions();
  EXPECT_EQ(trace, "(a)!(b)!");
}

TEST_F(ActionQueueTest, CancellingEverythingAlsoCancelsWhatItsHandlersAdd) {
  queue._pOnActionEnded.Subscribe([&](int) {
    // This b is added in the middle of the cancelling and falls to the same call, hence a second
    // ')' and no b.
    if (trace == ")") queue.AddAction(Note("b"));
  });
  queue.AddAction(Note("a"));
  queue.CancelActions();
  queue.DoActions();
  EXPECT_EQ(trace, "))");
}

TEST_F(ActionQueueTest, AnActionEndsOnceWhateverItDoesToTheQueue) {
  // The start handler sets the id before the body runs, so an action can name itself.
  queue.AddAction([&] { queue.CancelAction(started); }, {.start = NOW});
  EXPECT_EQ(TakeTrace(), "()!");
  queue.AddAction([&] { queue.OnActionComplete(started); }, {.isAsyncAction = true, .start = NOW});
  EXPECT_EQ(TakeTrace(), "()!");
  queue.AddAction([&] { queue.Reset(); }, {.disposeAction = Note("~"), .start = NOW});
  // A reset disposes of the running action but raises neither its end nor the end of all.
  EXPECT_EQ(TakeTrace(), "(~");
  EXPECT_EQ(queue._pActiveCount(), 0);

  queue._pOnActionStarted.Subscribe([&](int id) { queue.CancelAction(id); });
  queue.AddAction(Note("never"), {.start = NOW});
  EXPECT_EQ(TakeTrace(), "()!");
}

TEST_F(FlowTest, AQueueCanDiscardEachActionAsItEnds) {
  ActionQueue queue("Eager", ActionQueue::EActionRemovePolicy::ON_ONE_ENDED);
  queue.AddAction(Note("a"), {.disposeAction = Note("~")});
  queue.AddAction(Note("b"), {.disposeAction = Note("~")});
  queue.DoActions();
  EXPECT_EQ(trace, "a~b~");
}

TEST_F(FlowTest, TheHighestPriorityDecidesAndAConflictGivesTheDefault) {
  bool state = true;
  BooleanStateRequests requests([&](bool value) { trace += (state = value) ? '1' : '0'; },
                                [&] { return state; }, false);
  const Object a, b;
  auto c = std::make_unique<Object>();
  requests.RequestState(a, 0, true);
  requests.RequestState(b, 0, true);
  EXPECT_EQ(TakeTrace(), "01");
  requests.RequestState(*c, 0, false);
  requests.RequestState(a, 1, true);
  // Its priority was 1, not 99, yet the request goes, and the tie between b and c at 0 gives the
  // default again.
  requests.CancelRequest(a, 99, false);
  EXPECT_EQ(TakeTrace(), "010");

  c.reset();
  // With c gone, b's true at 0 outranks a's false at -1. The null source, had it been accepted,
  // would have won with 5.
  requests.RequestState(a, -1, false);
  requests.RequestState(nullptr, 5, false);
  EXPECT_EQ(TakeTrace(), "1");
  EXPECT_EQ(TakeLog("Can not add request with null source!"), 1);
}

TEST_F(FlowTest, AJobCounterCallsBackAtEachReturnToZero) {
  JobCounter counter(Note("."));
  // An end without a job must not count below zero, or the first of the four ends below would
  // already call back.
  counter.EndJob();
  counter.BeginJob(Note("a"));
  // A job begun by a callback lifts the count again, so the next end is a second return to zero.
  counter.BeginJob([&] { counter.BeginJob(Note("b")); });
  for (const char* expected : {"", "a.", "b.", ""}) {
    counter.EndJob();
    EXPECT_EQ(TakeTrace(), expected);
  }
}

TEST_F(FlowTest, NextFrameCallbacksRunOnceAndTimersIgnoreTheTimeScale) {
  Time::SetScale(0);
  StaticFrameMessages::_OnNextUpdate.Subscribe(
      [&] { StaticFrameMessages::_OnNextUpdate.Subscribe(Note("n")); });
  // The ids are 0, 1 and 2. The two short timers end first, in the order of their start, which
  // gives 120.
  for (const float seconds : {1.0F, 0.5F, 0.5F}) {
    TimeoutHelper::StartTimer(seconds, [&](int id) { trace += ToText(id); });
  }
  Frames();
  EXPECT_EQ(trace, "");
  Seconds(2);
  EXPECT_EQ(trace, "n120");
}

}  // namespace
}  // namespace sandfin
