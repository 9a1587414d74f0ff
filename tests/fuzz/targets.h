#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace sandfin {

/// Feeds any bytes to one reader of what comes from outside. The reader may refuse them and log
/// that; a crash, an escaping exception or a broken promise is a finding.
using FuzzTarget = void (*)(const std::string& bytes);

/// Throws, as a finding, when a promise does not hold.
inline void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(promise);
}

void FuzzSavedProgress(const std::string& bytes);

/// Each by the name of its folder in tests/fuzz/cases. They need the app registered and started
/// with no scene, and the data folder mounted as content.
const std::map<std::string, FuzzTarget>& FuzzTargets();

}  // namespace sandfin
