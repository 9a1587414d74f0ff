/*
 * Shows the end of a lost level and takes the player's choice of what comes next. Each showing
 * fills the summary, starts the stars and picks the panels by mode, with the scores added in the
 * endless mode. Each button first tries to end the screen's flow, and only if that succeeds does
 * it change the game state, open the question or start a level.
 */
#include "screens/results/screen_game_over.h"

#include "game/profile/player_profile.h"
#include "screens/hud/hud_helpers.h"
#include "screens/results/screen_question.h"
#include "services/localisation/tervane_localisation.h"
#include "ui/buttons/tervane_button.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {

void ScreenGameOver::Describe(Type<ScreenGameOver>& type) {
  type.Base<ScreenBase>()
      .Field("_revivePanel", &ScreenGameOver::_revivePanel)
      .Field("_retryPanel", &ScreenGameOver::_retryPanel)
      .Field("_starsPanel", &ScreenGameOver::_starsPanel)
      .Field("_lettersObjectivePanel", &ScreenGameOver::_lettersObjectivePanel)
      .Field("_pindrelPanel", &ScreenGameOver::_pindrelPanel)
      .Field("_failed", &ScreenGameOver::_failed)
      .Field("_pindrelScoreText", &ScreenGameOver::_pindrelScoreText)
      .Field("_pindrelBestText", &ScreenGameOver::_pindrelBestText)
      .Field("_adBtn", &ScreenGameOver::_adBtn)
      .Field("_qaBtn", &ScreenGameOver::_qaBtn)
      .Field("_reviveText", &ScreenGameOver::_reviveText)
      .Handler("OnBtnWatchAd", &ScreenGameOver::OnBtnWatchAd)
      .Handler("OnBtnAnswerQuestion", &ScreenGameOver::OnBtnAnswerQuestion)
      .Handler("OnBtnRetry", &ScreenGameOver::OnBtnRetry)
      .Handler("OnBtnQuit", &ScreenGameOver::OnBtnQuit);
  DescribeSummary(type);
}

void ScreenGameOver::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  InitialiseSummary();
}

void ScreenGameOver::OnShowScreen() {
  ScreenBase::OnShowScreen();
  ShowSummary();
  // Starts the stars and goes on at once; the panels do not wait for them.
  RevealStars();
  ShowPanels();
  if (Hud::IsEndless() && Hud::Game()) ShowScores();
}

void ScreenGameOver::OnScreenExitComplete() {
  ScreenBase::OnScreenExitComplete();
  // The screen may have been shown again by the time its exit completes. Clearing then would empty
  // the summary just filled.
  if (!_pIsShowing()) ClearSummary();
}

void ScreenGameOver::OnFrame() {
  ScreenBase::OnFrame();
  if (_adBtn) _adBtn->SetInteractable(true);
}

// The first star is tried at once and the others a second apart, so three stars take two seconds.
// An unearned star takes its second too, as the result is not used.
Routine ScreenGameOver::RevealStars() {
  for (int i = 0; i < StarCount(); ++i) {
    RevealStar(i);
    co_await Delay(1);
  }
}

void ScreenGameOver::ShowPanels() {
  const bool isCampaign = Hud::IsCampaign();
  const bool isTimeUp = GameManager::_pIsTimedLevel && Hud::Game() && Hud::Game()->_pIsOutOfTime();
  // Running out of time rules out a revival: a campaign level then offers a retry, and otherwise
  // the revive panel. The endless mode offers only the retry. Outside both modes neither panel
  // shows.
  Extensions::SetActiveIfChanged(_revivePanel, isCampaign && !isTimeUp);
  Extensions::SetActiveIfChanged(_retryPanel, Hud::IsEndless() || (isCampaign && isTimeUp));
  // The question button and its text go by the profile alone, whatever panel is up.
  Extensions::SetActiveIfChanged(_qaBtn, PlayerProfile::_pCanUseQARevive());
  Extensions::SetActiveIfChanged(_reviveText, PlayerProfile::_pCanUseQARevive());
  Extensions::SetActiveIfChanged(_starsPanel, isCampaign);
  Extensions::SetActiveIfChanged(_lettersObjectivePanel, isCampaign);
  Extensions::SetActiveIfChanged(_failed, isCampaign);
  Extensions::SetActiveIfChanged(_pindrelPanel, Hud::IsEndless());
}

// Needs a game manager, which OnShowScreen checks before the call.
void ScreenGameOver::ShowScores() {
  GameExtensions::SetTextIfChanged(_pindrelScoreText, Format("{0}: {1}", Localised("UItext_Score"),
                                                             Hud::Game()->_pPindrelScore()));
  GameExtensions::SetTextIfChanged(_pindrelBestText, Format("{0}: {1}", Localised("UItext_Best"),
                                                            PlayerProfile::GetPindrelBestScore()));
}

void ScreenGameOver::OnBtnWatchAd() {
  // A press that cannot end the flow does nothing, so a second press during the exit does not
  // switch the state again.
  if (TryEndFlow() && Hud::Game()) Hud::Game()->SwitchState(eGameState::REVIVE);
}

void ScreenGameOver::OnBtnAnswerQuestion() {
  // The question opens only after this screen has begun to close; the game state stays as it is
  // here.
  if (TryEndFlow()) Facades<ScreenFacade>::Instance()->ShowScreen(ScreenQuestion::_pInstance());
}

void ScreenGameOver::OnBtnRetry() {
  if (!TryEndFlow()) return;
  // The endless mode has its own way to start, and the return keeps the campaign level below from
  // being started as well.
  if (Hud::IsEndless()) return FrontEndManager::PlayPindrel();
  FrontEndManager::PlayLevel();
}

void ScreenGameOver::OnBtnQuit() {
  if (TryEndFlow() && Hud::Game()) Hud::Game()->SwitchState(eGameState::QUIT);
}

}  // namespace sandfin
