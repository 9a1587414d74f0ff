/*
 * Tells whether the machine has a running network adapter and whether an address keeps what is
 * sent to it private. Neither answer sends anything: the first comes from the adapter list or a
 * simulated value, the second from parsing the address.
 */
#include "engine/online/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "engine/core/scope_exit.h"
#include "engine/online/curl_library.h"

namespace sandfin::Network {
namespace {

// Empty until a test sets it; `IsReachable` then no longer asks the machine.
std::optional<bool> simulated;

bool IsConnected(const ifaddrs& adapter) {
  // Running must be set and loopback clear, so both bits are masked and compared with running
  // alone. An adapter may be listed without an address.
  if (!adapter.ifa_addr || (adapter.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) {
    return false;
  }
  return adapter.ifa_addr->sa_family == AF_INET || adapter.ifa_addr->sa_family == AF_INET6;
}

std::string PartOf(const CurlLibrary& curl, CURLU* url, CURLUPart part) {
  char* text = nullptr;
  const ScopeExit release([&] { curl.free(text); });
  // The string is built before `release` frees the library's text.
  return curl.url_get(url, part, &text, 0) == CURLUE_OK ? text : "";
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

void SimulateLibrary(const std::string& fileName) {
  CurlLibrary::Simulate(fileName.empty() ? CurlLibrary::kFileName : fileName);
}

bool IsConfidential(const std::string& url) {
  // Read by the parser that the transfers use, so that both see the same host.
  const CurlLibrary* curl = CurlLibrary::Get();
  if (!curl) return false;
  const std::unique_ptr<CURLU, decltype(curl->url_cleanup)> parsed(curl->url(), curl->url_cleanup);
  if (curl->url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  const std::string scheme = PartOf(*curl, parsed.get(), CURLUPART_SCHEME);
  const std::string host = PartOf(*curl, parsed.get(), CURLUPART_HOST);
  const bool isThisMachine = host == "127.0.0.1" || host == "[::1]" || host == "localhost";
  return scheme == "https" || (scheme == "http" && isThisMachine);
}

}  // namespace sandfin::Network
