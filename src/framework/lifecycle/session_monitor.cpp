#include "framework/lifecycle/session_monitor.h"

#include "engine/platform/preferences.h"
#include "framework/lifecycle/app_lifecycle_handler.h"

namespace sandfin::TervaneSessionMonitor {
namespace {

constexpr const char* kInstallDateKey = "TvnSesMon_InstallDateUtc";
constexpr const char* kSessionTimeKey = "TvnSesMon_CumSessionTime";
constexpr double kLongestPauseInSession = 120;

DateTime _installDateUtc;
double _pauseRealtime = 0;
bool _isSessionActive = false;
double _sessionStartTime = 0;
float _cumulativeSessionTime = 0;
bool _isfirstLaunch = false;
bool _isInitialized = false;

void ReadOrWriteInstallDate() {
  const auto stored = DateTime::ParseIso(Preferences::GetString(kInstallDateKey));
  _installDateUtc = stored.value_or(DateTime::UtcNow());
  if (stored) return;
  _isfirstLaunch = true;
  Preferences::SetString(kInstallDateKey, _installDateUtc.ToIso());
  Preferences::Save();
  OnFirstLaunch.Raise(_installDateUtc);
}

void BeginSession() {
  _sessionStartTime = Time::Now(Clock::Real);
  _isSessionActive = true;
  OnSessionBegin.Raise();
  Log::Info("[TervaneSessionMonitor]  On Session Begin");
}

void EndSession() {
  if (!_isSessionActive) return;
  const auto length = static_cast<float>(Time::Now(Clock::Real) - _sessionStartTime);
  _cumulativeSessionTime += length;
  Preferences::SetFloat(kSessionTimeKey, _cumulativeSessionTime);
  Preferences::Save();
  OnSessionEnd.Raise(length, _cumulativeSessionTime);
  _isSessionActive = false;
  Log::Info("[TervaneSessionMonitor]  On Session End");
}

void OnPaused() {
  if (_isSessionActive) _pauseRealtime = Time::Now(Clock::Real);
}

void OnResumed() {
  if (Time::Now(Clock::Real) - _pauseRealtime > kLongestPauseInSession) EndSession();
  if (!_isSessionActive) BeginSession();
}

}  // namespace

void Init() {
  ReadOrWriteInstallDate();
  _cumulativeSessionTime = Preferences::GetFloat(kSessionTimeKey);
  AppLifecycleHandler::OnAppPaused.Subscribe(OnPaused);
  AppLifecycleHandler::OnAppResumed.Subscribe(OnResumed);
  AppLifecycleHandler::OnAppQuit.Subscribe(EndSession);
  BeginSession();
  _isInitialized = true;
}

bool IsInitialized() { return _isInitialized; }

bool IsfirstLaunch() { return _isfirstLaunch; }

DateTime InstallDateUtc() { return _installDateUtc; }

}  // namespace sandfin::TervaneSessionMonitor
