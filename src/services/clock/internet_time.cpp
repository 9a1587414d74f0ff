/*
 * Keeps a clock that follows the time host between requests by adding the device time passed since
 * the last answer. The static getters find or create the single instance, and `GetNowUtc` picks
 * between device time, the cached pair and the fallback. `Init` makes the first request, from a
 * moment chosen by `_initType`; after that `OnFrame` sends the requests that the timer or a resume
 * has asked for. Each finished request arms the timer again, whether it succeeded or not.
 */
#include "services/clock/internet_time.h"

#include "engine/platform/application.h"
#include "services/clock/time_host.h"

namespace sandfin {
namespace {

constexpr const char* LOG_TAG = "[InternetTime] ";

}  // namespace

void InternetTime::Describe(Type<InternetTime>& type) {
  type.Field("_initType", &InternetTime::_initType)
      .Field("_useDeviceTime", &InternetTime::_useDeviceTime)
      .Field("_serverTimeSyncPeriodSecs", &InternetTime::_serverTimeSyncPeriodSecs)
      .Field("_initWaitTimeout", &InternetTime::_initWaitTimeout);
}

Ref<InternetTime> InternetTime::_pEnsureInstance() {
  if (_instance) return _instance;
  if (_dyingInstance) return _dyingInstance;
  // A non-zero id with no object behind it means that a clock existed and is gone; after the app
  // has quit, no new one is made.
  if (_dyingInstance.Id() != 0 && Application::HasQuit()) return nullptr;
  return SceneObject::Create("InternetTime (on-demand)")->AddComponent<InternetTime>();
}

bool InternetTime::_pHasInternetTime() {
  const Ref<InternetTime> clock = _pEnsureInstance();
  return clock && (clock->_hasValidCachedTimeData || clock->_useDeviceTime);
}

DateTime InternetTime::_pFallbackNowUtc() {
  if (const Ref<InternetTime> clock = _pEnsureInstance()) return clock->GetNowUtc(true);
  Log::Error("{}No InternetTime instance", LOG_TAG);
  return DateTime::UtcNow();
}

// Cuts the time back to midnight: 2 days and 5 hours of ticks lose the 5 hours.
DateTime InternetTime::DayOf(DateTime time) {
  return time - TimeSpan{time.ticks % TimeSpan::kTicksPerDay};
}

DateTime InternetTime::GetNowUtc(bool fallback) const {
  const DateTime now = DateTime::UtcNow();
  if (_useDeviceTime) return now;
  // With 12:00:00 cached for the device's 11:58:00, a device time of 11:58:30 gives 12:00:30.
  if (_hasValidCachedTimeData) return _cachedServerTimeUtc + (now - _cachedDeviceTimeUtc);
  if (fallback) return now;
  Log::Error("{}GetNowUtc: No valid time data", LOG_TAG);
  return {};
}

void InternetTime::OnCreate() {
  if (_instance) {
    Log::Error("{}Replacing existing singleton", LOG_TAG);
    Destroy(_instance->Owner());
  }
  _instance = this;
  Owner().KeepAcrossScenes();
  if (_initType == EInitializeType::AWAKE) Init();
}

void InternetTime::OnFirstFrame() {
  if (_instance.Get() == this && _initType == EInitializeType::START) Init();
}

void InternetTime::OnFrame() {
  if (_instance.Get() != this || !_isInitialised) return;
  if (_serverTimeSyncTimer > 0) {
    // Stops at exactly 0, which is what the next test looks for: 0.010 s left less a 0.016 s frame
    // gives 0, not -0.006. A period of 0 or less never arms the timer.
    _serverTimeSyncTimer = std::max(_serverTimeSyncTimer - Time::Delta(Clock::Unscaled), 0.0F);
    if (_serverTimeSyncTimer == 0) RequestServerTimeSync();
  }
  // Clears the flag as it reads it, so several requests before this point lead to one fetch.
  if (std::exchange(_wantServerTimeSync, false)) GetInternetTime();
}

void InternetTime::OnDestroy() {
  // A clock that has been replaced finds another one in `_instance` and leaves it in place.
  if (_instance.Get() == this) _dyingInstance = std::exchange(_instance, nullptr);
}

void InternetTime::OnAppResume() {
  if (_wasPaused && _isInitialised) RequestServerTimeSync();
}

void InternetTime::Init(std::function<void()> onComplete) {
  GetInternetTime([this, onComplete = std::move(onComplete)] {
    // Also reached after a failed fetch, so that the timer and resumes can try again later.
    _isInitialised = true;
    if (onComplete) onComplete();
  });
}

Routine InternetTime::GetInternetTime(std::function<void()> onComplete) {
  if (TimeHost::IsConfigured()) {
    try {
      const TimeHost::Reading reading = co_await TimeHost::Ask();
      if (!reading.serverTime) throw DataError("The answer has no date.");
      _cachedServerTimeUtc = *reading.serverTime;
      // The server's time is paired with the middle of the exchange: sent at 10:00:00 and answered
      // at 10:00:04, it belongs to 10:00:02. A failure leaves the earlier pair in use.
      _cachedDeviceTimeUtc = reading.requestTime + reading.halfRoundTrip;
      _hasValidCachedTimeData = true;
    } catch (const std::exception& error) {
      Log::Error("{}GetInternetTime: Error: {}", LOG_TAG, error.what());
    }
  }
  OnServerTimeSyncComplete();
  if (onComplete) onComplete();
}

void InternetTime::OnStartInitialising() {
  _initStartTime = Time::Now(Clock::Real);
  const bool fetches = _initType == EInitializeType::INIT_FACADE;
  // Set before `Init`, which may finish at once when no host is configured; setting it afterwards
  // would overwrite FINISHED.
  _initState = fetches ? InitialisationState::INITIALISING : InitialisationState::FINISHED;
  if (fetches) Init([this] { _initState = InitialisationState::FINISHED; });
}

InitialisationState InternetTime::OnUpdateInitialising() {
  const bool isWaiting = _initState != InitialisationState::FINISHED && _initWaitTimeout > 0;
  // Ends only the wait of the start-up. The fetch goes on, and a late answer still sets the clock.
  if (isWaiting && Time::Now(Clock::Real) - _initStartTime > _initWaitTimeout) {
    Log::Warning("{}Initialization timed out after {} seconds", LOG_TAG, _initWaitTimeout);
    _initState = InitialisationState::FINISHED;
  }
  return _initState;
}

}  // namespace sandfin
