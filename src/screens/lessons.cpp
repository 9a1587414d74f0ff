/*
 * Passes the lesson calls of the game flow on to the tutorial's modules, so that their types are
 * named here and not by the callers.
 */
#include "game/flow/lessons.h"

#include "screens/tutorial/guided_modules.h"
#include "screens/tutorial/tervane_ftue.h"
#include "screens/tutorial/tip_modules.h"

namespace sandfin::Lessons {

bool IsComplete(const std::string& moduleId) { return TervaneFtue::IsModuleComplete(moduleId); }
void StartTimedLevel() { TervaneFtue::StartModule<FtueModuleTimedLevel>(); }
void StartMapFlow() { TervaneFtue::StartModule<FtueModuleMapFlow>(); }

}  // namespace sandfin::Lessons
