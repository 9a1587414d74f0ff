/*
 * Fills the summary that both result screens share. InitialiseSummary comes first, as it fills the
 * pool from which ShowSummary takes its rows; ClearSummary gives the rows back and hides the
 * stars.
 */
#include "screens/results/level_summary.h"

#include "screens/hud/hud_helpers.h"
#include "screens/hud/ui_objective.h"
#include "services/localisation/tervane_localisation.h"

namespace sandfin {

void LevelSummary::InitialiseSummary() {
  Hud::FillPool(_templatePool);
  ClearSummary();
}

void LevelSummary::ShowSummary() {
  GameExtensions::SetTextIfChanged(
      _levelText, Hud::IsEndless() ? Localised("UItext_Endless")
                                   : Format("Level {0}", FrontEndManager::_pDisplayLevel));
  UIObjective::ListLevelObjectives(_templatePool, _objectivesRoot);
}

void LevelSummary::ClearSummary() {
  Hud::ReturnAll(_templatePool);
  for (const Ref<SceneObject>& star : _stars) Extensions::SetActiveIfChanged(star, false);
}

bool LevelSummary::RevealStar(int index) {
  // With a rating of 2, indexes 0 and 1 are earned and 2 is not. The index must lie below
  // StarCount(), as the list is read unchecked.
  const bool isEarned = Hud::Game() && index < Hud::Game()->_pStarRating();
  Extensions::SetActiveIfChanged(_stars[index], isEarned);
  return isEarned;
}

}  // namespace sandfin
