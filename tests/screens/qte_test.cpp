/*
 * Checks the gauge that a hooked shark must answer, the same gauge standing on its own, and the
 * tween helper. The level tests begin with GetHooked, which leaves the marker sweeping; they then
 * press, pause or wait, and judge the outcome by whether the shark is still on the hook and by the
 * count of game overs. The tween tests need no level: they let time pass and look at the value or
 * scale that the tween has reached.
 */
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "screens/hud/animation_helper.h"
#include "screens/hud/qte_button_v2.h"
#include "screens/hud/screen_overlay_qte.h"
#include "support/level_test.h"

namespace sandfin {
namespace {

using eState = QteGauge::eState;

class QteTest : public LevelTest {
 protected:
  /// Hooks the shark, and runs until the marker sweeps.
  void GetHooked(std::string_view levelData = "") {
    PlayLevel("", levelData);
    // Counts each change to GAME_OVER instead of noting that one came, so that a failure reported
    // twice shows up as 2.
    GameManager::_OnGameStateChanged.Subscribe(
        &Game(), [this](eGameState state) { gameOvers += state == eGameState::GAME_OVER; });
    Game().OnPlayerCaughtOnHook(nullptr);
    ASSERT_TRUE(RunUntil([] { return Qte().State() == eState::RUNNING; }));
  }

  static ScreenOverlayQTE& Qte() { return *ScreenOverlayQTE::_pInstance(); }

  int gameOvers = 0;
};

// One press: how long after the sweet spot is set it comes, the grade that it must get, and
// whether it frees the shark.
struct Press {
  float seconds;
  const char* grade;
  bool escapes;
};

class QtePressTest : public QteTest, public testing::WithParamInterface<Press> {};

TEST_P(QtePressTest, IsGradedOnceByWhereTheMarkerIs) {
  GetHooked();
  EXPECT_FALSE(FindObject("BtnBoost"));
  Qte().SetSweetSpot(2, 1, 0.3F);
  Seconds(GetParam().seconds);
  player.Tap("BtnFire");
  // The second press must change neither the grade nor the outcome.
  player.Tap("BtnFire");
  EXPECT_EQ(FindObject("Grade")->GetComponent<Text>()->GetText(), GetParam().grade);

  EXPECT_TRUE(RunUntil([] { return !ScreenOverlayQTE::IsInstanceShowing(); }, 2.5));
  // An escape means both that play goes on and that the shark is off the hook; a miss must end in
  // exactly one game over.
  EXPECT_EQ(GameManager::IsPlaying() && !Shark()._pIsOnHook(), GetParam().escapes);
  EXPECT_EQ(gameOvers, GetParam().escapes ? 0 : 1);
}

// The presses come 0.8, 0.4 and 0.05 seconds before the 2 that SetSweetSpot is given, and the
// grade rises as that gap shrinks.
INSTANTIATE_TEST_SUITE_P(, QtePressTest,
                         testing::Values(Press{1.2F, "Missed!", false}, Press{1.6F, "Great!", true},
                                         Press{1.95F, "Perfect!", true}));

TEST_F(QteTest, FailsWhenTheMarkerRunsOutEvenWhileTimeStandsStill) {
  GetHooked();
  // With scaled time stopped, the marker can only run out if the gauge counts real time.
  Time::SetScale(0);
  // The two waits bracket the end of the sweep: nothing is reported after 3.9 seconds, and one
  // failure after 4.1.
  Seconds(3.9);
  EXPECT_EQ(gameOvers, 0);
  Seconds(0.2);
  EXPECT_EQ(gameOvers, 1);
}

TEST_F(QteTest, ReportsNothingOnceTheClockHasEndedTheLevel) {
  GetHooked(R"("IsTimed": true, "LevelTime": 1,)");
  // Holds the gauge so that the level's one second runs out first; the single game over below is
  // therefore the clock's.
  Qte().PauseOnPerfect({});
  ASSERT_TRUE(RunUntil([] { return Qte()._pIsPaused(); }));
  ASSERT_EQ(gameOvers, 1);
  // A press after the level has ended must not free the shark any more.
  Qte().OnBtnFire();
  EXPECT_TRUE(Shark()._pIsOnHook());
}

TEST_F(QteTest, APauseHoldsTheMarkerOverTheSweetSpotThatIsDrawn) {
  GetHooked();
  Qte().SetSweetSpot(2, 1, 0.05F);
  EXPECT_NEAR(FindObject("Dial/Great")->GetComponent<Image>()->FillAmount(), 0.176F, 0.001F);
  int calls = 0;
  Qte().PauseOnPerfect([&] { ++calls; });
  // Longer than the roughly four seconds of a sweep, so without the hold the gauge would have
  // failed by now.
  Seconds(6);
  EXPECT_EQ(calls, 1);
  // An upward component above 0.999 puts the pointer within about 2.6 degrees of upright.
  EXPECT_GT(FindObject("Marker/Pointer")->GetTransform().Up().y, 0.999F);
  player.Tap("BtnFire");
  EXPECT_FALSE(Shark()._pIsOnHook());
}

TEST_F(QteTest, TheFreeStandingGaugeWaitsToBeLetInAndCannotBeFailed) {
  StartQuietly();
  const Ref<SceneObject> object = Spawn(R"({"QteButton_V2": {"_txtResult": ["Grade"]},
      "children": [{"name": "Grade", "RectTransform": {}, "Text": {}}]})");
  const Ref<QteButton_V2> gauge = object->GetComponent<QteButton_V2>();
  Seconds(1);
  EXPECT_FALSE(gauge->_pIsShowing());

  Qte()._pReadyForInput = true;
  gauge->PauseOnStart();
  // PauseOnStart holds the marker, so the gauge is still running after a time in which a sweep
  // would have ended.
  Seconds(5);
  ASSERT_EQ(gauge->State(), eState::RUNNING);
  Qte()._pReadyForInput = false;
  gauge->OnBtnFire();
  EXPECT_EQ(object->GetComponentInChildren<Text>()->GetText(), "OK");
  Seconds(2.1);
  EXPECT_FALSE(gauge->_pIsShowing());
}

using AnimationHelperTest = AppTest;

TEST_F(AnimationHelperTest, WaitsOutItsDelayAndEndsExactly) {
  Start();
  EXPECT_FALSE(RoutineManager::_pExists());
  float value = -1;
  bool isComplete = false;
  AnimationHelper::Tween(2.0F, 4.0F, 1, [&](float step) { value = step; },
                         {.easeType = Easing::EaseType::Linear,
                          .delay = 1,
                          .onComplete = [&] { isComplete = true; },
                          .setValueImmediatelyIfDelayed = true});
  // The starting value is written at once, although the tween itself still has a second to wait.
  EXPECT_EQ(value, 2);
  // One second of delay and half of the tween: halfway from 2 to 4 is 3.
  Seconds(1.5);
  EXPECT_NEAR(value, 3, 0.1);
  EXPECT_FALSE(isComplete);
  Seconds(0.6);
  // Compared exactly, as the last step has to land on the end value and not just near or past it.
  EXPECT_EQ(value, 4);
  EXPECT_TRUE(isComplete);
}

TEST_F(AnimationHelperTest, StopsShortWhenCancelledOrWhenItsObjectGoes) {
  Start();
  const auto token = std::make_shared<AnimationHelper::CancellationToken>();
  const auto grow = [&](std::shared_ptr<AnimationHelper::CancellationToken> cancelledBy) {
    const Ref<SceneObject> object = SceneObject::Create("Grower");
    // Grows to three times the size in a second; completing at all is a failure, since each of the
    // three is stopped halfway.
    AnimationHelper::TweenLocalScale(object, Vec3(3), 1, {},
                                     {.onComplete = [] { ADD_FAILURE(); }, .token = cancelledBy});
    return object;
  };
  const Ref<SceneObject> cancelled = grow(token);
  const Ref<SceneObject> hidden = grow(nullptr);
  const Ref<SceneObject> destroyed = grow(nullptr);
  Seconds(0.5);
  token->_pIsCancelled = true;
  hidden->SetActive(false);
  Destroy(destroyed);
  Seconds(1);
  // Halfway from 1 to 3 is 2, and a second later the scale must still be there. The destroyed
  // object has no scale left to read, so only its completion callback could give it away.
  EXPECT_NEAR(cancelled->GetTransform().LocalScale().x, 2, 0.2);
  EXPECT_NEAR(hidden->GetTransform().LocalScale().x, 2, 0.2);
}

}  // namespace
}  // namespace sandfin
