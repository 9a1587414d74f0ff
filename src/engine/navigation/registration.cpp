/*
 * Makes the navigation components known as types; `BezierPath` comes in through the follower's
 * header.
 */
#include "engine/registration.h"

#include "engine/navigation/nav_grid.h"
#include "engine/navigation/path_agent.h"
#include "engine/navigation/path_follower.h"

namespace sandfin {

void RegisterNavigation() { RegisterTypes<BezierPath, PathFollower, NavGrid, PathAgent>(); }

}  // namespace sandfin
