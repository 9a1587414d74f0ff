#pragma once

#include "engine/core/date_time.h"
#include "engine/core/task.h"

/// The trusted clock: the time host's time, carried on by the device's clock. It is set at
/// start-up and whenever the app comes back from the background.
namespace sandfin::TervaneTime {

/// The load-time hook.
Task<> Init();

/// Whether the clock was set. A failed request puts it back on the device's time.
Task<bool> SyncServerTimeAsync();

DateTime GetTimeUtc();

}  // namespace sandfin::TervaneTime
