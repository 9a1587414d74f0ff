#pragma once

#include "engine/core/object.h"

/// Holds the current event system switched off while any requester asks for it.
namespace sandfin::CanvasInputBlocker {

/// False withdraws the requester's request.
void RequestInputBlocked(bool wantBlocked, Ref<const Object> requester, int priority = 0);
bool _pIsInputBlocked();

/// Applies the state whatever the requests.
void SetInputBlocked(bool wantBlocked);

}  // namespace sandfin::CanvasInputBlocker
