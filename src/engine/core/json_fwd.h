#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sandfin {

/// Keeps the order of members. Include "engine/core/json.h" to work with one.
using Json = nlohmann::ordered_json;

}  // namespace sandfin
