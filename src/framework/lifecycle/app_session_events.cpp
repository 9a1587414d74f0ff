/*
 * Sorts the opens and closes of `AppOpenCloseEvents` into sessions. An open compares the time away
 * with the limit, then either resumes the old session or ends it and begins another. A close adds
 * the stretch that just ended to the stored length.
 */
#include "framework/lifecycle/app_session_events.h"

#include "framework/lifecycle/app_open_close_events.h"
#include "framework/save/preference_value.h"

namespace sandfin::AppSessionEvents {
namespace {

PreferenceValue<bool> _isNewSession("SSFC_INS", PreferenceUtils::GetBool, PreferenceUtils::SetBool,
                                    true, true);
PreferenceValue<float> _savedCurrSessionLength("SSFC_CSLN", Preferences::GetFloat,
                                               Preferences::SetFloat, 0, true);

Settings LoadSettings() {
  const Settings* stored = AppSessionEventsSettings::GetSettings("AppSessionEventsSettings", false);
  return stored ? *stored : Settings();
}

void BeginSession() {
  _isNewSession._pValue(true);
  _savedCurrSessionLength._pValue(0);
  _onSessionBegin.Raise();
}

void ResumeSession() {
  _isNewSession._pValue(false);
  _onSessionResume.Raise();
}

void OnAppOpen() {
  // Loaded at the first open and kept for the run. Without stored settings the defaults apply.
  static const Settings _settings = LoadSettings();
  if (AppOpenCloseEvents::_pHasAppClosedTime()) {
    const double secondsClosed = AppOpenCloseEvents::_pAppClosedTimeSpan().TotalSeconds();
    // With the default of 600, an absence of exactly 600 seconds still resumes, and 601 begins a
    // new session.
    if (secondsClosed <= _settings._appClosedLengthMaxSecs) return ResumeSession();
    _onSessionEnd.Raise();
  }
  BeginSession();
}

void OnAppClose() {
  const auto open = static_cast<float>(AppOpenCloseEvents::_pAppOpenTimeSpan().TotalSeconds());
  // Stretches of 30 and 45 seconds within one session add up to 75.
  _savedCurrSessionLength._pValue(_savedCurrSessionLength._pValue() + open);
}

}  // namespace

void Settings::Describe(Type<Settings>& type) {
  type.Field("_appClosedLengthMaxSecs", &Settings::_appClosedLengthMaxSecs);
}

void Init() {
  // Catches up on an open that was handled before this subscription.
  if (AppOpenCloseEvents::_pHasHandledAppOpen()) OnAppOpen();
  AppOpenCloseEvents::_pOnAppOpen().Subscribe(OnAppOpen);
  AppOpenCloseEvents::_pOnAppClose().Subscribe(OnAppClose);
}

}  // namespace sandfin::AppSessionEvents
