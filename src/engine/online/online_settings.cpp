/*
 * Holds the service addresses as a described asset, with a fallback that has none, and trims them
 * when the fields change.
 */
#include "engine/online/online_settings.h"

namespace sandfin {

void OnlineSettings::Describe(Type<OnlineSettings>& type) {
  type.Field("backendAddress", &OnlineSettings::backendAddress)
      .Field("cloudAddress", &OnlineSettings::cloudAddress)
      .Field("timeHost", &OnlineSettings::timeHost)
      .Field("geolocationAddress", &OnlineSettings::geolocationAddress);
}

std::shared_ptr<const OnlineSettings> OnlineSettings::Current() {
  const auto settings = Resources::Load<OnlineSettings>("OnlineSettings");
  // Never null, so callers can read the addresses without a check.
  return settings ? settings : std::make_shared<OnlineSettings>();
}

bool OnlineSettings::HasAnyAddress() const {
  return !(backendAddress + cloudAddress + timeHost + geolocationAddress).empty();
}

void OnlineSettings::OnFieldsChanged() {
  for (std::string* address : {&backendAddress, &cloudAddress, &timeHost, &geolocationAddress}) {
    while (address->ends_with('/')) address->pop_back();
  }
}

}  // namespace sandfin
