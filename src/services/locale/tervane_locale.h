#pragma once

#include <string>

#include "engine/core/task.h"

namespace sandfin {

struct LocationResult {
  bool Success = false;  ///< A position was found.
  float Latitude = 0;
  float Longitude = 0;
  std::string CountryCode;
  std::string LanguageCode;
  std::string Error;  ///< Why the device gave no position.
};

/// Finds the player's country and language once a run, in the background.
namespace TervaneLocale {

/// The load-time hook.
void Initialize();
Task<> InitializeAsync();

/// Asks the geolocation service, then the device's location service, then the device's culture.
Task<LocationResult> GetExactLocationAsync();

/// What was found, or until then what the device's culture says.
std::string CountryCode();
std::string LanguageCode();

}  // namespace TervaneLocale
}  // namespace sandfin
