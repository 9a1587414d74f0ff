#pragma once

#include "debug/legacy_menu/tervane_debug_menu.h"

namespace sandfin {

/// Tells the app's version, and that of its first launch.
class TervaneDebugMenu_MainMenu : public TervaneDebugMenu {
 public:
  explicit TervaneDebugMenu_MainMenu(std::string title);
};

/// The pages that "CORE TECH" lists by default, in order.
std::vector<DebugPage> MakeCorePages();

}  // namespace sandfin
