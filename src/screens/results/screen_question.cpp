/*
 * Asks one random question and turns the tapped answer into a call on the game manager. Each
 * showing resets the choice, fills in the texts and shuffles the two buttons. Both buttons then
 * lead into one routine, which marks the answer, waits, ends the flow and reports the question's
 * name.
 */
#include "screens/results/screen_question.h"

#include "engine/canvas/layout.h"
#include "engine/core/random.h"
#include "game/data/game_data.h"
#include "game/profile/player_profile.h"
#include "screens/hud/hud_helpers.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

void ScreenQuestion::Describe(Type<ScreenQuestion>& type) {
  type.Base<ScreenBase>()
      .Field("_questionText", &ScreenQuestion::_questionText)
      .Field("_correctAnswerText", &ScreenQuestion::_correctAnswerText)
      .Field("_incorrectAnswerText", &ScreenQuestion::_incorrectAnswerText)
      .Field("_btnCorrectRect", &ScreenQuestion::_btnCorrectRect)
      .Field("_btnRootRect", &ScreenQuestion::_btnRootRect)
      .Field("_tick", &ScreenQuestion::_tick)
      .Field("_cross", &ScreenQuestion::_cross)
      .Handler("OnBtnCorrectAnswer", &ScreenQuestion::OnBtnCorrectAnswer)
      .Handler("OnBtnWrongAnswer", &ScreenQuestion::OnBtnWrongAnswer);
}

void ScreenQuestion::OnShowScreen() {
  ScreenBase::OnShowScreen();
  _hasChosenAnswer = false;
  Extensions::SetActiveIfChanged(_tick, false);
  Extensions::SetActiveIfChanged(_cross, false);
  _questionData = GameData::Current().GetRandomQuestion();
  // Without a question the former texts and button order stay. Answer checks the pointer again for
  // the same reason.
  if (!_questionData) return;

  GameExtensions::SetTextIfChanged(_questionText, _questionData->GetQuestionText());
  GameExtensions::SetTextIfChanged(_correctAnswerText, _questionData->GetCorrectAnswerText());
  GameExtensions::SetTextIfChanged(_incorrectAnswerText, _questionData->GetWrongAnswerText());
  if (_btnCorrectRect) {
    const int last = _btnCorrectRect->Parent()->ChildCount() - 1;
    // With two buttons, last is 1: a draw of 0.3 puts the right answer second, and 0.7 puts it
    // first.
    _btnCorrectRect->SetSiblingIndex(Random().Value() < 0.5F ? last : 0);
  }
  // The texts and the order have just changed, so the layout is rebuilt one frame later.
  Extensions::DoOnNextFrame(this, [this] {
    if (_btnRootRect) Layout::Rebuild(*_btnRootRect);
  });
}

Routine ScreenQuestion::Answer(bool isCorrect) {
  // The flag is set before the wait, so a second tap during the half second ends here.
  if (std::exchange(_hasChosenAnswer, true)) co_return;
  Extensions::SetActiveIfChanged(isCorrect ? _tick : _cross, true);
  TervaneAudio::PlaySFX(isCorrect ? "CORRECT_ANSWER" : "WRONG_ANSWER");
  if (isCorrect) PlayerProfile::OnUseQARevive();
  // Real time keeps this pause at half a second whatever the time scale is.
  co_await Delay(0.5F, Clock::Real);

  const std::string question = _questionData ? _questionData->Name() : "";
  EndFlow();
  const Ref<GameManager> game = Hud::Game();
  if (game) isCorrect ? game->OnCorrectQAAnswer(question) : game->OnWrongAnswer(question);
}

}  // namespace sandfin
