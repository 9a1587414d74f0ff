#pragma once

#include <optional>
#include <string>

namespace sandfin::Network {

/// Whether the machine is on any network, which says nothing of what answers there.
bool IsReachable();

/// From now on `IsReachable` gives this.
void SimulateReachable(bool isReachable);

/// From now on the network library is looked for in this file, for tests of a machine that lacks
/// it; empty for the installed one.
void SimulateLibrary(const std::string& fileName);

/// Whether what is sent to the address stays private: it is https, or http to this machine. False
/// too without the network library, which reads the address and would send it.
bool IsConfidential(const std::string& url);

}  // namespace sandfin::Network
