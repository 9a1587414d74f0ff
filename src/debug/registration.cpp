/*
 * Passes the debug types to the engine's type registration, grouped as menus, logging, profiler
 * and helpers. The lists are written out by hand, so a type that is left out of them is not
 * registered here.
 */
#include "debug/registration.h"

#include "debug/helpers/debug_floating_text.h"
#include "debug/helpers/debug_fps_display.h"
#include "debug/helpers/play_from_game_scene.h"
#include "debug/helpers/previews.h"
#include "debug/legacy_menu/tervane_debug_menu_manager.h"
#include "debug/logging/debug_log_popup.h"
#include "debug/logging/debug_log_serializer.h"
#include "debug/logging/tervane_console.h"
#include "debug/menu/debug_menu.h"
#include "debug/profiler/main_profiler.h"

namespace sandfin {

void RegisterDebug() {
  RegisterTypes<DebugMenu, ProjectDebugMenu, TervaneDebugMenuManager>();
  RegisterTypes<DebugLogSerializer, TervaneConsole, DebugLogPopup>();
  RegisterTypes<DebugProfilerBase, MainProfiler>();
  RegisterTypes<PlayFromGameScene, DebugFloatingText, DebugFloatingTextPool, DebugFPSDisplay,
                ComicViewer, DebugParticleFrames>();
}

}  // namespace sandfin
