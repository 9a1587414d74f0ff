/*
 * Gives the time host's time, carried on by the device's clock, or plain device time while there
 * is no sync. `Init` syncs once and then subscribes to resumes, each of which starts another sync
 * without waiting for it.
 */
#include "services/clock/tervane_time.h"

#include "framework/lifecycle/app_lifecycle_handler.h"
#include "services/clock/time_host.h"

namespace sandfin::TervaneTime {
namespace {

DateTime _serverTimeUtc;
DateTime _localFetchTime;
bool _isSynced = false;
bool _isInitialized = false;

void OnAppResumed() {
  Log::Info("[TervaneTime] App resumed. Re-syncing time...");
  SyncServerTimeAsync();
}

}  // namespace

Task<> Init() {
  if (_isInitialized) co_return;
  Log::Info("[TervaneTime] Initializing...");
  // The result is not looked at, so start-up completes on the device's clock when the sync fails.
  co_await SyncServerTimeAsync();
  AppLifecycleHandler::OnAppResumed.Subscribe(OnAppResumed);
  Log::Info("[TervaneTime] Initialized.");
  _isInitialized = true;
}

Task<bool> SyncServerTimeAsync() {
  if (!TimeHost::IsConfigured()) {
    Log::Info("[TervaneTime] No time host is set; using the device's clock.");
    co_return false;
  }
  try {
    const TimeHost::Reading reading = co_await TimeHost::Ask();
    if (!reading.serverTime) {
      Log::Error("[TervaneTime] Date header missing from response.");
      // Leaves `_isSynced` as it was, so an earlier sync stays in use, unlike after an exception.
      co_return false;
    }
    // The answer spent about half the round trip on its way: a date of 09:00:00 and a half of 2 s
    // give 09:00:02, paired with the device's time on arrival.
    _serverTimeUtc = *reading.serverTime + reading.halfRoundTrip;
    _localFetchTime = DateTime::UtcNow();
    _isSynced = true;
    Log::Info("[TervaneTime] Synced with the time host: {}", _serverTimeUtc.ToIso());
  } catch (const std::exception& error) {
    Log::Error("[TervaneTime] Exception during time sync: {}", error.what());
    _isSynced = false;
  }
  co_return _isSynced;
}

DateTime GetTimeUtc() {
  const DateTime now = DateTime::UtcNow();
  return _isSynced ? _serverTimeUtc + (now - _localFetchTime) : now;
}

}  // namespace sandfin::TervaneTime
