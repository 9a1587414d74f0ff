/*
 * Brings levels to their end and checks the screens that follow: the stars and objectives of a
 * win, the choices after a loss, the quiz that can revive, and the score of an endless run. Lose
 * switches the game's state directly and waits for the game over screen, and OpenQuiz goes on from
 * there. What is on offer is read by looking up objects by path, and choices are made by taps as a
 * player would make them.
 */
#include "engine/text/text.h"
#include "game/profile/player_profile.h"
#include "screens/results/screen_level_complete.h"
#include "support/level_test.h"

namespace sandfin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ResultsTest : public LevelTest {
 protected:
  void Lose() {
    Game().SwitchState(eGameState::GAME_OVER);
    player.UntilScreen("ScreenGameOver");
  }

  void OpenQuiz() {
    Lose();
    player.Tap("BtnQuiz");
    player.UntilScreen("ScreenQuestion");
  }

  /// Those of the objects that show.
  static std::vector<std::string> Shown(std::vector<std::string> paths) {
    // Erasing keeps the order of the paths, so the tests can compare the result with ElementsAre.
    std::erase_if(paths, [](const std::string& path) { return !FindObject(path); });
    return paths;
  }

  static std::vector<std::string> Choices() {
    return Shown({"BtnQuit", "BtnQuiz", "BtnRevive", "BtnRetry"});
  }

  static std::string TextOf(std::string_view path) {
    return FindObject(path)->GetComponent<Text>()->GetText();
  }
};

TEST_F(ResultsTest, AWinRevealsItsStarsInTurnAndMarksWhatWasMissed) {
  // No prey is hunted before the level is completed, so the first objective is met and the second
  // missed, which makes two stars of three.
  PlayLevel("", R"("Objectives": [["REACH_EXIT", 1], ["HUNT_PREY", 2]],)");
  FrontEndManager::_pDisplayLevel = 4;
  Game().SwitchState(eGameState::STAGE_COMPLETE);
  ASSERT_TRUE(RunUntil(ScreenLevelComplete::IsInstanceShowing));
  ASSERT_EQ(Game()._pStarRating(), 2);

  // Looked at three times: none as the screen shows, one after half a second, and two after 2.5
  // seconds, with the third never won.
  const auto stars = [] { return Shown({"Star1/Won", "Star2/Won", "Star3/Won"}); };
  EXPECT_THAT(stars(), IsEmpty());
  Seconds(0.5);
  EXPECT_THAT(stars(), ElementsAre("Star1/Won"));
  Seconds(2);
  EXPECT_THAT(stars(), ElementsAre("Star1/Won", "Star2/Won"));

  EXPECT_EQ(TextOf("ScreenLevelComplete/Safe/Panel/Title/Label"), "Level 4");
  Transform& rows = FindObject("List/Objectives")->GetTransform();
  ASSERT_EQ(rows.ChildCount(), 2);
  EXPECT_TRUE(rows.Child(0).Find("Box/Tick")->Owner().IsActive());
  EXPECT_TRUE(rows.Child(1).Find("Box/Cross")->Owner().IsActive());

  player.Tap("BtnNext");
  EXPECT_TRUE(RunUntil([] { return !ScreenLevelComplete::IsInstanceShowing(); }, 1));
  // The list outlives the showing, so its rows have to be cleared or they would still be there the
  // next time.
  EXPECT_EQ(rows.ChildCount(), 0);
}

TEST_F(ResultsTest, OnlyTheFirstChoiceOfAGameOverCounts) {
  PlayLevel("", R"("IsTimed": true, "LevelTime": 60,)");
  Lose();
  EXPECT_THAT(Choices(), ElementsAre("BtnQuit", "BtnQuiz", "BtnRevive"));

  std::vector<eGameState> states;
  // Subscribed after the loss, so GAME_OVER itself is not among the recorded states.
  GameManager::_OnGameStateChanged.Subscribe(&Game(), [&](auto state) { states.push_back(state); });
  player.Tap("BtnRevive");
  // Taps the place where the button is, while the revive is already under way; had the quit
  // counted too, play would not simply resume.
  player.TapAt(Tester::CenterOf(*FindObject("BtnQuit")));
  player.UntilScreen("ScreenGame");
  Seconds(1);
  EXPECT_THAT(states, ElementsAre(eGameState::REVIVE, eGameState::STAGE_PLAY));
  // The callback writes to a local vector and must be gone before that is.
  GameManager::_OnGameStateChanged.Unsubscribe(&Game());
}

TEST_F(ResultsTest, RunningOutOfTimeOffersARetryButNoRevive) {
  PlayLevel("", R"("IsTimed": true, "LevelTime": 2,)");
  Seconds(0.5);
  // About 1.5 of the 2 seconds are left, so the label rounds down.
  EXPECT_EQ(TextOf("Clock/Label"), "1s");
  player.UntilScreen("ScreenOverlayOutOfTime");
  player.UntilScreen("ScreenGameOver");
  EXPECT_THAT(Choices(), ElementsAre("BtnQuit", "BtnRetry"));

  const Ref<Player> lastShark = GameManager::_pPlayer();
  player.Tap("BtnRetry");
  player.UntilScreen("ScreenGame");
  // The reference turns empty once its player is destroyed, which shows that the retry built the
  // level anew.
  EXPECT_FALSE(lastShark);
}

TEST_F(ResultsTest, TheRightAnswerRevivesAndUsesTheQuizUp) {
  PlayLevel();
  OpenQuiz();
  EXPECT_NE(TextOf("Question"), "");
  player.Tap("BtnCorrect");
  // The first answer counts, so a wrong one right after it must not end the level.
  player.Tap("BtnWrong");
  player.UntilScreen("ScreenGame");
  EXPECT_TRUE(GameManager::IsPlaying());
  Lose();
  // The second loss offers no quiz, but the other revive is still there.
  EXPECT_THAT(Choices(), ElementsAre("BtnQuit", "BtnRevive"));
}

TEST_F(ResultsTest, TheWrongAnswerEndsTheLevelEvenWithoutAQuestion) {
  PlayLevel();
  // With no question to ask, the quiz must still open and take an answer.
  GameData::Current()._questions.clear();
  OpenQuiz();
  player.Tap("BtnWrong");
  player.Tap("BtnCorrect");
  EXPECT_TRUE(RunUntil([] { return !GameManager::_pExists(); }));
  // Only a right answer uses the quiz up; a wrong one leaves it for a later level.
  EXPECT_TRUE(PlayerProfile::_pCanUseQARevive());
}

TEST_F(ResultsTest, AnEndlessRunOpensWithItsRulesAndEndsWithItsScore) {
  StartQuietly();
  // Sets a best score of 70, which the run below, ending at 0, must not replace.
  PlayerProfile::OnPindrelFinish(70);
  FrontEndManager::PlayPindrel();
  player.UntilScreen("ScreenOverlayPindrel");
  Seconds(3);
  // The run waits behind its rules for as long as they are open, here three seconds.
  EXPECT_FALSE(GameManager::IsPlaying());
  player.Tap("BtnGo");
  player.UntilScreen("ScreenGame");
  EXPECT_THAT(Shown({"Safe/Clock", "Combo", "BtnObjectives"}), ElementsAre("Safe/Clock"));

  Lose();
  EXPECT_THAT(Choices(), ElementsAre("BtnQuit", "BtnRetry"));
  EXPECT_THAT(Shown({"Panel/Stars", "LettersRow", "Failed"}), IsEmpty());
  EXPECT_EQ(TextOf("Endless/Score"), "Score: 0");
  EXPECT_EQ(TextOf("Endless/Best"), "Best: 70");
  player.Tap("BtnQuit");
  EXPECT_TRUE(RunUntil([] { return !GameManager::_pExists(); }));
}

}  // namespace
}  // namespace sandfin
