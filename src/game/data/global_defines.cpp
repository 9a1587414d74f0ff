/*
 * Asks the menus once whether they have screens and keeps that answer for the rest of the run.
 */
#include "game/data/global_defines.h"

#include "game/flow/menus.h"

namespace sandfin {

bool GlobalDefines::_pHasScreenFacade() {
  static const bool hasFacade = Menus::HasScreens();
  return hasFacade;
}

}  // namespace sandfin
