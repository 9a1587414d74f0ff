/*
 * Tries to complete its objective from the frame callback, so a renderer that stays in view makes
 * the call again and again.
 */
#include "screens/hud/seen_objective.h"

#include "engine/scene/scenes.h"
#include "screens/hud/hud_helpers.h"

namespace sandfin {

void SeenObjective::Describe(Type<SeenObjective>& type) {
  type.Field("_objectiveType", &SeenObjective::_objectiveType);
}

void SeenObjective::OnFrame() {
  constexpr float kSecondsBeforeSpotting = 10;
  if (!_isVisible || Scenes::TimeSinceLoad() < kSecondsBeforeSpotting) return;
  if (GameManager::_pGameState == eGameState::OPENING_CUTSCENE) return;
  const Ref<GameManager> game = Hud::Game();
  // Whether the level has an objective of this type is not checked here.
  if (game && !game->_pLevelObjectives().empty()) game->TryCompleteObjective(_objectiveType);
}

}  // namespace sandfin
