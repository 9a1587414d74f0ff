/*
 * Makes the backend's calls through the account at the address in the current settings. The
 * settings are read at each use, so a changed address leads to another account.
 */
#include "engine/online/backend.h"

#include "engine/core/json.h"
#include "engine/online/http.h"
#include "engine/online/network.h"
#include "engine/online/online_settings.h"

namespace sandfin::Backend {

Status CheckDependencies() {
  const std::string address = OnlineSettings::Current()->backendAddress;
  if (address.empty()) return Status::NotConfigured;
  return Network::IsConfidential(address) ? Status::Available : Status::InsecureAddress;
}

Account& DefaultAccount() { return Account::At(OnlineSettings::Current()->backendAddress); }

Task<> ReloadUser() {
  const Json answer = co_await DefaultAccount().Get("/account");
  // With nobody signed in there is no id to match, so this throws as well.
  if (RequireText(answer, "userId") != DefaultAccount().UserId()) {
    throw AuthenticationError("The backend takes the user for another");
  }
}

Task<std::string> FetchIdentityToken() {
  const Json answer = co_await DefaultAccount().Post("/account/identity", Json::object());
  co_return RequireText(answer, "token");
}

Task<Json> ReadDocument(std::string collection, std::string document) {
  const std::string path =
      Format("/documents/{}/{}", EscapeForUrl(collection), EscapeForUrl(document));
  try {
    Json answer = co_await DefaultAccount().Get(path);
    // Looking up a missing member gives null, which is no object and so fails here too.
    if (!answer["fields"].is_object()) throw DataError("The answer has no object \"fields\"");
    co_return std::move(answer["fields"]);
  } catch (const HttpError& error) {
    // Only 404 means that the document does not exist and gives null. Other failures reach the
    // caller.
    if (error.status != 404) throw;
  }
  co_return Json();
}

}  // namespace sandfin::Backend
