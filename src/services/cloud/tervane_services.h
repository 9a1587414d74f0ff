#pragma once

#include "engine/core/task.h"

namespace sandfin::TervaneServices {

/// Brings the cloud store up and signs the player in, in up to three attempts, until that has
/// succeeded once. Never fails.
Task<bool> InitializeAndSignInAsync();

}  // namespace sandfin::TervaneServices
