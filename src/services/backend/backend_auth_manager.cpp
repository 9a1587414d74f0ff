/*
 * Signs the player in to the backend and remembers the user's id for the other calls, turning
 * exceptions on the way into a logged empty result.
 */
#include "services/backend/backend_auth_manager.h"

#include "engine/core/log.h"
#include "engine/online/backend.h"
#include "services/backend/backend_initializer.h"

namespace sandfin::BackendAuthManager {
namespace {

std::optional<std::string> user;

}  // namespace

Task<std::optional<std::string>> AuthenticateUser() {
  try {
    co_await BackendInitializer::InitializeAsync();
    Account& auth = Backend::DefaultAccount();
    // Set before the reload and the token request, so `IsValidUser` can be true although
    // `AuthenticateUser` gave no token.
    user = auth.UserId();
    if (!user) {
      user = co_await auth.SignInAnonymously();
      Log::Info("[BackendAuthManager] Signed in anonymously as {}", *user);
    }
    Log::Info("User UID: {}", GetUserId());
    co_await Backend::ReloadUser();
    co_return co_await Backend::FetchIdentityToken();
  } catch (const std::exception& error) {
    Log::Error("[BackendAuthManager] Authentication failed: {}", error.what());
    co_return std::nullopt;
  }
}

std::string GetUserId() { return user.value_or("user not set"); }

bool IsValidUser() { return user.has_value(); }

}  // namespace sandfin::BackendAuthManager
