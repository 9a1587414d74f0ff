/*
 * Pairs each open with one close and measures the time between them. The first frame, resume,
 * pause, quit and destruction all lead to `HandleOpen` or `HandleClose`, whose two flags drop
 * repeats, such as the quit that follows a pause. `OnFrame` adds up real time in two counters, one
 * since the last open and one since the last save. Closing stores the total and the closing time
 * in the preferences.
 */
#include "framework/lifecycle/app_open_close_events.h"

#include "framework/save/preference_value.h"
#include "framework/service_links.h"

namespace sandfin {
namespace {

Ref<AppOpenCloseEvents> _pInstance;
bool _hasHandledAppOpen = false;
bool _hasHandledAppClose = false;
PreferenceValue<DateTime> _appClosedTime("AOCE_ACT", PreferenceUtils::GetDateTime,
                                         PreferenceUtils::SetDateTime, {}, false);
PreferenceValue<float> _savedTotalSecondsAppOpen("AOCE_SAOL", Preferences::GetFloat,
                                                 Preferences::SetFloat, 0, true);
// Reset at the next open, not at the close, so close handlers still read the full length of the
// stretch that just ended.
double _secondsSinceLastOpened = 0;
double _secondsSinceLastSaved = 0;
bool _wasJustResumed = false;
Event<> _onAppOpen;
Event<> _onAppClose;

DateTime NowLocal() { return ServiceLinks::Get().internetNowLocal(); }

// With 100 seconds saved and 20 counted since, this gives 120. The close stores 120 and resets the
// counter, so the total stays 120.
double TotalSecondsOpen() { return _savedTotalSecondsAppOpen._pValue() + _secondsSinceLastSaved; }

void HandleOpen() {
  if (_hasHandledAppOpen) return;
  _wasJustResumed = true;
  // The first read starts the internet clock.
  if (AppOpenCloseEvents::_pHasAppClosedTime()) NowLocal();
  _secondsSinceLastOpened = 0;
  // Handlers run before the flags change, so `_pHasHandledAppOpen` is still false for them.
  _onAppOpen.Raise();
  _hasHandledAppOpen = true;
  _hasHandledAppClose = false;
}

void HandleClose() {
  if (_hasHandledAppClose) return;
  const DateTime now = NowLocal();
  _savedTotalSecondsAppOpen._pValue(static_cast<float>(TotalSecondsOpen()));
  _secondsSinceLastSaved = 0;
  _appClosedTime._pValue(now);
  _onAppClose.Raise();
  _hasHandledAppOpen = false;
  _hasHandledAppClose = true;
}

}  // namespace

void AppOpenCloseEvents::EnsureInstance() {
  if (!_pInstance) SceneObject::Create("AppOpenCloseEvents")->AddComponent<AppOpenCloseEvents>();
}

AppOpenCloseEvents::Notification AppOpenCloseEvents::_pOnAppOpen() { return {_onAppOpen}; }

AppOpenCloseEvents::Notification AppOpenCloseEvents::_pOnAppClose() { return {_onAppClose}; }

bool AppOpenCloseEvents::_pHasHandledAppOpen() { return _hasHandledAppOpen; }

bool AppOpenCloseEvents::_pHasHandledAppClose() { return _hasHandledAppClose; }

// A default `DateTime` stands for an app that has not been closed yet.
bool AppOpenCloseEvents::_pHasAppClosedTime() { return _appClosedTime._pValue() != DateTime(); }

TimeSpan AppOpenCloseEvents::_pAppClosedTimeSpan() { return NowLocal() - _appClosedTime._pValue(); }

TimeSpan AppOpenCloseEvents::_pAppOpenTimeSpan() {
  return TimeSpan::FromSeconds(_secondsSinceLastOpened);
}

TimeSpan AppOpenCloseEvents::_pTotalAppOpenTimeSpan() {
  return TimeSpan::FromSeconds(TotalSecondsOpen());
}

void AppOpenCloseEvents::OnCreate() {
  if (_pInstance) {
    Log::Error("[AppOpenCloseEvents] Singleton instance already exists");
    return Destroy(this);
  }
  _pInstance = this;
  Owner().KeepAcrossScenes();
}

void AppOpenCloseEvents::OnFrame() {
  // The first frame after an open is as long as the app was away.
  if (_pInstance != Ref(this) || std::exchange(_wasJustResumed, false)) return;
  _secondsSinceLastOpened += Time::Delta(Clock::Real);
  _secondsSinceLastSaved += Time::Delta(Clock::Real);
}

void AppOpenCloseEvents::OnAppPause() {
  if (_pInstance == Ref(this)) HandleClose();
}

void AppOpenCloseEvents::OnAppResume() {
  if (_pInstance == Ref(this)) HandleOpen();
}

void AppOpenCloseEvents::OnDestroy() {
  if (_pInstance != Ref(this)) return;
  _pInstance = nullptr;
  // After a pause or quit this is a repeat and does nothing.
  HandleClose();
}

}  // namespace sandfin
