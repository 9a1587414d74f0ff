/*
 * Builds on LevelSummary for the results and their stars, and adds the letters objective, the
 * timed reveal and the button that leads on to the game.
 */
#pragma once

#include "screens/results/level_summary.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

class UIObjective;

/// Celebrates a won level of the campaign.
class ScreenLevelComplete : public ScreenBaseOf<ScreenLevelComplete>, public LevelSummary {
 public:
  static void Describe(Type<ScreenLevelComplete>& type);

  void OnBtnNext();

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  void OnScreenExitComplete() override;
  Routine RevealStars();

  Ref<UIObjective> _objectiveCollectAllLetters;
};

}  // namespace sandfin
