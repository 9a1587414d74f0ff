/*
 * Asks the configured host for a page and reads the time from its "date" header, together with
 * what callers need to allow for the delay.
 */
#include "services/clock/time_host.h"

#include "engine/online/http.h"
#include "engine/online/online_settings.h"

namespace sandfin::TimeHost {

bool IsConfigured() { return !OnlineSettings::Current()->timeHost.empty(); }

Task<Reading> Ask() {
  Reading reading{.requestTime = DateTime::UtcNow()};
  const HttpResponse response = co_await Fetch({.url = OnlineSettings::Current()->timeHost + "/"});
  // Measured before the header is parsed, so it covers the request alone.
  reading.halfRoundTrip = {(DateTime::UtcNow() - reading.requestTime).ticks / 2};
  const std::string date = FindHeader(response.headers, "date").value_or("");
  if (date.empty()) co_return reading;
  reading.serverTime = DateTime::ParseHttp(date);
  if (!reading.serverTime) throw DataError(Format("\"{}\" is no date.", date));
  co_return reading;
}

}  // namespace sandfin::TimeHost
