#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"

/// Records the install date, and measures the time that the app spends in the foreground.
namespace sandfin::TervaneSessionMonitor {

/// Raised with the install date.
inline Event<DateTime> OnFirstLaunch;
inline Event<> OnSessionBegin;

/// Raised with the seconds of the ended session, and of all sessions since the install.
inline Event<float, float> OnSessionEnd;

void Init();
bool IsInitialized();

/// True only in the launch that wrote the install date.
bool IsfirstLaunch();
DateTime InstallDateUtc();

}  // namespace sandfin::TervaneSessionMonitor
