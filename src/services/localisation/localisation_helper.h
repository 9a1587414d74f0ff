#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/culture.h"

namespace sandfin {

struct LocalisationHelper {
  /// The codes that a device language's texts may be filed under, best first.
  static const std::map<SystemLanguage, std::vector<std::string>> LANGUAGE_MAP;
};

}  // namespace sandfin
