#pragma once

#include "engine/core/task.h"

namespace sandfin::BackendInitializer {

/// Checks the backend's dependencies until that has passed once. Fails when they are not there.
Task<> InitializeAsync();

}  // namespace sandfin::BackendInitializer
