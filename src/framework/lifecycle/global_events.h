#pragma once

#include <string>

#include "engine/core/event.h"

/// Raised by the tutorial, with a module's id.
namespace sandfin::TervaneGlobalEvents {

using OnFtueModuleStartDelgate = Event<const std::string&>;
using OnFtueModuleCompleteDelgate = Event<const std::string&>;

inline OnFtueModuleStartDelgate OnFtueModuleStart;
inline OnFtueModuleCompleteDelgate OnFtueModuleComplete;

}  // namespace sandfin::TervaneGlobalEvents
