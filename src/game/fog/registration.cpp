/*
 * Registers the fog's component types and installs the check that decides whether managers work in
 * a frame.
 */
#include "game/registration.h"

#include "game/data/region_data.h"
#include "game/fog/add_ons.h"
#include "game/fog/chunk_manager.h"
#include "game/fog/manager.h"
#include "game/fog/minimap.h"
#include "game/fog/revealer.h"
#include "game/fog/screen.h"
#include "game/level/game_manager.h"

namespace sandfin {

void RegisterFog() {
  using namespace FoW;
  RegisterTypes<FogOfWarManager, FogOfWarRevealer, FogOfWarScreen, FogOfWarScreenFeature>();
  RegisterTypes<FogOfWarHideInFog, FogOfWarEvents, FogOfWarClearFog, FogOfWarMinimap,
                FogOfWarChunkManager>();
  // Evaluated on each call, so a change of level needs no new registration. Without a game manager
  // or level data the answer is no.
  FogOfWarManager::levelUsesFog = [] {
    if (!GameManager::_pExists()) return false;
    const std::shared_ptr<LevelData>& level = GameManager::_pInstance()->_pLevelData();
    return level && level->UseFoW;
  };
}

}  // namespace sandfin
