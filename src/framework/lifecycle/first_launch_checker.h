#pragma once

#include <string>

#include "framework/singletons/resource_loaded_settings.h"

namespace sandfin {

/// Records the very first launch.
namespace FirstLaunchChecker {

struct Settings {
  static void Describe(Type<Settings>& type);
  const std::string& _pAltCheckPreferenceStoreKey() const { return _altCheckPreferenceStoreKey; }

  /// A preferences key whose presence also proves an earlier launch.
  std::string _altCheckPreferenceStoreKey;
};

/// Evaluates the launch, once a run.
void CheckSetFirstLaunchValue();

bool _pIsFirstLaunch();
std::string _pFirstLaunchTime();
std::string _pFirstLaunchVersion();

}  // namespace FirstLaunchChecker

class FirstLaunchCheckerSettings
    : public ResourceLoadedSettings<FirstLaunchCheckerSettings, FirstLaunchChecker::Settings> {};

}  // namespace sandfin
