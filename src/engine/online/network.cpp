#include "engine/online/network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "engine/core/scope_exit.h"

namespace sandfin::Network {
namespace {

std::optional<bool> simulated;

bool IsConnected(const ifaddrs& adapter) {
  if (!adapter.ifa_addr || (adapter.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) {
    return false;
  }
  return adapter.ifa_addr->sa_family == AF_INET || adapter.ifa_addr->sa_family == AF_INET6;
}

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  const ScopeExit release([&] { curl_free(text); });
  return curl_url_get(url, part, &text, 0) == CURLUE_OK ? text : "";
}

}  // namespace

bool IsReachable() {
  if (simulated) return *simulated;
  ifaddrs* adapters = nullptr;
  if (getifaddrs(&adapters) != 0) return false;
  const ScopeExit release([&] { freeifaddrs(adapters); });
  for (const ifaddrs* adapter = adapters; adapter; adapter = adapter->ifa_next) {
    if (IsConnected(*adapter)) return true;
  }
  return false;
}

void SimulateReachable(bool isReachable) { simulated = isReachable; }

bool IsConfidential(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
  const std::string host = PartOf(parsed.get(), CURLUPART_HOST);
  const bool isThisMachine = host == "127.0.0.1" || host == "[::1]" || host == "localhost";
  return scheme == "https" || (scheme == "http" && isThisMachine);
}

}  // namespace sandfin::Network
