/*
 * Finds the player's country, language and position once and keeps the result for `CountryCode`
 * and `LanguageCode`. `InitializeAsync` awaits `GetExactLocationAsync`, which tries the online
 * service and hands over to `AskDevice` when there is no network, no address or a failed request.
 * Until the result is stored, and for a code it lacks, the two getters answer from the device's
 * culture.
 */
#include "services/locale/tervane_locale.h"

#include "engine/core/json.h"
#include "engine/online/http.h"
#include "engine/online/network.h"
#include "engine/online/online_settings.h"
#include "engine/platform/culture.h"
#include "engine/platform/location.h"

namespace sandfin::TervaneLocale {
namespace {

// 64 << 10 is 65,536 bytes, the limit for each of the two answers.
constexpr std::size_t kMaxAnswerBytes = 64 << 10;
constexpr float kLocationTimeout = 20;

struct GeoLookupResponse {
  static void Describe(Type<GeoLookupResponse>& type) {
    type.Field("latitude", &GeoLookupResponse::latitude)
        .Field("longitude", &GeoLookupResponse::longitude)
        .Field("languages", &GeoLookupResponse::languages);
  }

  float latitude = 0;
  float longitude = 0;
  std::string languages;
};

LocationResult _cachedResult;
bool _initialized = false;

// Falls back in steps: the culture's region, such as "GB", then its language, and without a
// culture the name of the device's language. The value is therefore not sure to be a country.
std::string CultureCountry() {
  const std::optional<Culture> culture = Culture::Current();
  if (!culture) return ToText(DeviceLanguage());
  return culture->region.empty() ? culture->language : culture->region;
}

std::string CultureLanguage() {
  const std::optional<Culture> culture = Culture::Current();
  return culture ? culture->Name() : ToText(DeviceLanguage());
}

void ReadLookup(const std::string& text, LocationResult& result) {
  GeoLookupResponse lookup;
  FromJson(ParseJson(text, "The answer"), lookup, "The answer");
  result.Success = true;
  result.Latitude = lookup.latitude;
  result.Longitude = lookup.longitude;
  // An answer without languages is still a success. `LanguageCode` stays empty, and the getter of
  // that name then asks the culture.
  if (lookup.languages.empty()) return;
  std::vector<std::string> tags = Split(lookup.languages, ",;");
  // Neighbouring separators leave empty parts, which must go before the first tag is taken:
  // ",en-GB,cy" gives "en-GB".
  std::erase(tags, "");
  if (tags.empty()) throw DataError("The answer's list of languages names none.");
  result.LanguageCode = Trim(tags.front());
}

/// Adds the device's position to the result, or else what its culture says.
Task<LocationResult> AskDevice(LocationResult result) {
  // Set before the branches, so that a found position and a failure both carry a language.
  result.LanguageCode = CultureLanguage();
  if (!Location::IsEnabledByUser()) {
    result.Error = "Location services are disabled on this device.";
  } else {
    const auto isStarting = [] {
      return Location::CurrentStatus() == Location::Status::Initialising;
    };
    Location::Start();
    // Stops the location service on each way out of this block, including the early `co_return`
    // and an exception.
    const ScopeExit stop(&Location::Stop);
    co_await WaitWhile(isStarting).OrAfter(kLocationTimeout);
    // The wait ends on a change of status or after 20 s, so the status is asked again to tell the
    // two apart.
    if (isStarting()) {
      result.Error = "Timed out initializing GPS.";
    } else if (Location::CurrentStatus() == Location::Status::Failed) {
      result.Error = "Unable to determine device location.";
    } else {
      result.Latitude = Location::LastPosition().latitude;
      result.Longitude = Location::LastPosition().longitude;
      result.Success = true;
      // `CountryCode` is not filled in here. If it is empty, the getter falls back to the culture.
      co_return result;
    }
  }
  result.CountryCode = CultureCountry();
  co_return result;
}

}  // namespace

void Initialize() { InitializeAsync(); }

Task<> InitializeAsync() {
  if (_initialized) co_return;
  _cachedResult = co_await GetExactLocationAsync();
  // Set after the lookup, so that one which threw can be run again.
  _initialized = true;
  Log::Info("[TervaneLocale] Initialized: Country={0}, Language={1}, Success={2}",
            _cachedResult.CountryCode, _cachedResult.LanguageCode, _cachedResult.Success);
}

Task<LocationResult> GetExactLocationAsync() {
  LocationResult result;
  const std::string service = OnlineSettings::Current()->geolocationAddress;
  if (!Network::IsReachable()) {
    Log::Info("No internet—falling back to device GPS.");
  } else if (!service.empty()) {
    try {
      // Both requests run one after the other, and a failure of either ends the `try` block.
      const auto get = [&](const char* path) {
        return Fetch({.url = service + path, .maxBytes = kMaxAnswerBytes});
      };
      result.CountryCode = Trim((co_await get("/country")).body);
      ReadLookup((co_await get("/json")).body, result);
      co_return result;
    } catch (const std::exception& error) {
      Log::Warning("[TervaneLocale] Exception during the geolocation service's request: {}",
                   error.what());
    }
  }
  // Stands outside the handler because C++ does not allow `co_await` inside a `catch` block.
  co_return co_await AskDevice(result);
}

std::string CountryCode() {
  return _cachedResult.CountryCode.empty() ? CultureCountry() : _cachedResult.CountryCode;
}

std::string LanguageCode() {
  return _cachedResult.LanguageCode.empty() ? CultureLanguage() : _cachedResult.LanguageCode;
}

}  // namespace sandfin::TervaneLocale
