/*
 * Shows the summary of a won level, reveals its stars one by one and, on the next button, tells
 * the game manager if there is one.
 */
#include "screens/results/screen_level_complete.h"

#include "screens/hud/hud_helpers.h"
#include "screens/hud/ui_objective.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

void ScreenLevelComplete::Describe(Type<ScreenLevelComplete>& type) {
  type.Base<ScreenBase>()
      .Field("_objectiveCollectAllLetters", &ScreenLevelComplete::_objectiveCollectAllLetters)
      .Handler("OnBtnNext", &ScreenLevelComplete::OnBtnNext);
  DescribeSummary(type);
}

void ScreenLevelComplete::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  InitialiseSummary();
}

void ScreenLevelComplete::OnShowScreen() {
  ScreenBase::OnShowScreen();
  ShowSummary();
  RevealStars();
  if (_objectiveCollectAllLetters && Hud::Game()) {
    _objectiveCollectAllLetters->MarkComplete(Hud::Game()->IsAllLettersCollected());
  }
}

void ScreenLevelComplete::OnScreenExitComplete() {
  ScreenBase::OnScreenExitComplete();
  // If the screen is showing again by the time the exit completes, its summary must stay.
  if (!_pIsShowing()) ClearSummary();
}

Routine ScreenLevelComplete::RevealStars() {
  constexpr float kSecondsToLand = 1;  // A star's clip flies in for this long.
  co_await Delay(0.25F);
  for (int i = 0; i < StarCount(); ++i) {
    // Star 0 comes after 0.25 s with STAR_1 and star 1 after 0.75 s with STAR_2. A star that is
    // not revealed stays silent but still takes its half second.
    if (RevealStar(i)) TervaneAudio::PlaySFX(Format("STAR_{}", i + 1), kSecondsToLand);
    co_await Delay(0.5F);
  }
}

void ScreenLevelComplete::OnBtnNext() {
  if (TryEndFlow() && Hud::Game()) Hud::Game()->OnShownLevelCompleteScreen();
}

}  // namespace sandfin
