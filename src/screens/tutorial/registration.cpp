/*
 * Registers the tutorial's components, overlays and modules, and hands its start-up to the system
 * list.
 */
#include "screens/registration.h"

#include "framework/startup/tervane_systems.h"
#include "screens/tutorial/guided_modules.h"
#include "screens/tutorial/module_starters.h"
#include "screens/tutorial/tervane_ftue.h"
#include "screens/tutorial/tip_modules.h"
#include "screens/tutorial/tutorial_overlays.h"

namespace sandfin {

void RegisterTutorial() {
  RegisterTypes<FtueModuleStartTrigger, FtueSceneController, ScreenOverlayFtue,
                ScreenOverlayMiniMapFtue>();
  // These have to be in place before Initialize runs, since LoadModules creates the modules from
  // registered factories and StartModule ignores an id that it can't find.
  TervaneFtue::RegisterModules<FtueModuleBreakWall, FtueModuleHook, FtueModuleHunt,
                               FtueModuleMapFlow, FtueModuleMiniMap, FtueModuleMolluscs,
                               FtueModuleMove, FtueModuleSpeedBoost, FtueModuleTimedLevel,
                               FtueModuleTrash, FtueModuleTrawler, FtueModuleUpgrade>();
  TervaneSystems::RegisterSystem("TervaneFtue", 350, &TervaneFtue::Initialize);
}

}  // namespace sandfin
