/*
 * Answers whether this run is the first one and keeps that run's time and version in the
 * preferences. The getters all go through `CheckSetFirstLaunchValue`, which decides once and holds
 * the answer in `_isFirstLaunch`.
 */
#include "framework/lifecycle/first_launch_checker.h"

#include "framework/lifecycle/app_components.h"
#include "framework/save/preference_value.h"

namespace sandfin::FirstLaunchChecker {
namespace {

std::optional<bool> _isFirstLaunch;
PreferenceValue<bool> _hasDoneFirstLaunch("FLC_HDFL", PreferenceUtils::GetBool,
                                          PreferenceUtils::SetBool, false, false);
PreferenceValue<std::string> _firstLaunchTime("FLC_FiLaTi", Preferences::GetString,
                                              Preferences::SetString, "", false);
PreferenceValue<std::string> _firstLaunchVersion("FLC_FiLaVe", Preferences::GetString,
                                                 Preferences::SetString, "", false);

bool HasLaunchedBefore() {
  if (_hasDoneFirstLaunch._pValue()) return true;
  // Consulted only when the stored flag is unset. Missing settings or an empty key count as no
  // evidence.
  const auto* settings =
      FirstLaunchCheckerSettings::GetSettings("FirstLaunchCheckerSettings", false);
  return settings && !settings->_pAltCheckPreferenceStoreKey().empty() &&
         Preferences::Has(settings->_pAltCheckPreferenceStoreKey());
}

}  // namespace

void Settings::Describe(Type<Settings>& type) {
  type.Field("_altCheckPreferenceStoreKey", &Settings::_altCheckPreferenceStoreKey);
}

void CheckSetFirstLaunchValue() {
  if (_isFirstLaunch.has_value()) return;
  // Evaluated before the flag is written, and cached, because after the write `HasLaunchedBefore`
  // would answer true in this same run.
  _isFirstLaunch = !HasLaunchedBefore();
  // An earlier launch proved by the alternative key alone stores nothing, so its time and version
  // are not recorded.
  if (!*_isFirstLaunch) return;
  _hasDoneFirstLaunch._pValue(true);
  _firstLaunchTime._pValue(DateTime::Now().ToString());
  _firstLaunchVersion._pValue(AppVersionFacade::_pAppVersionString());
}

bool _pIsFirstLaunch() {
  CheckSetFirstLaunchValue();
  return *_isFirstLaunch;
}

std::string _pFirstLaunchTime() {
  CheckSetFirstLaunchValue();
  return _firstLaunchTime._pValue();
}

std::string _pFirstLaunchVersion() {
  CheckSetFirstLaunchValue();
  return _firstLaunchVersion._pValue();
}

}  // namespace sandfin::FirstLaunchChecker
