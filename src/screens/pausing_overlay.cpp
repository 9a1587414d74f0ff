/*
 * Sets the game manager's pause flag and searches the active screens for another pausing pop-up,
 * which it knows by the marker interface and not by a list of screens.
 */
#include "screens/pausing_overlay.h"

#include "game/level/game_manager.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {

void SetLevelPaused(bool isPaused) {
  if (GameManager::_pExists()) GameManager::_pIsPaused = isPaused;
}

bool IsAnotherPausingOverlayOpen(const ScreenBase& screen) {
  const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
  return facade && facade->FindActiveScreen([&](ScreenBase& other) {
    return &other != &screen && other.IsOpen() && dynamic_cast<IPausingOverlay*>(&other);
  });
}

}  // namespace sandfin
