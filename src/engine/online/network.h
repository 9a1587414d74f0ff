#pragma once

#include <optional>
#include <string>

namespace sandfin::Network {

/// Whether the machine is on any network, which says nothing of what answers there.
bool IsReachable();

/// From now on `IsReachable` gives this.
void SimulateReachable(bool isReachable);

/// Whether what is sent to the address stays private: it is https, or http to this machine.
bool IsConfidential(const std::string& url);

}  // namespace sandfin::Network
