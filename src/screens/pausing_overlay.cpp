#include "screens/pausing_overlay.h"

#include "game/level/game_manager.h"

namespace sandfin {

void SetLevelPaused(bool isPaused) {
  if (GameManager::_pExists()) GameManager::_pIsPaused = isPaused;
}

}  // namespace sandfin
