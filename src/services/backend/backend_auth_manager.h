#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"

namespace sandfin::BackendAuthManager {

/// Signs in, as the user of an earlier run if there is one, and gives a fresh identity token. A
/// failure is logged and gives none.
Task<std::optional<std::string>> AuthenticateUser();

/// "user not set" while there is no user.
std::string GetUserId();
bool IsValidUser();

}  // namespace sandfin::BackendAuthManager
