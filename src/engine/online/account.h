#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/json_fwd.h"
#include "engine/core/task.h"

namespace sandfin {

/// A service has refused a sign-in or a token.
class AuthenticationError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The player's anonymous account with the JSON service at one address. It is kept across runs in a
/// file that only its user can read, and its token goes to that address alone.
class Account {
 public:
  /// The account lives for the rest of the run.
  static Account& At(const std::string& address);

  /// None until someone has signed in.
  std::optional<std::string> UserId() const;

  /// Makes a new user, and gives the id. Of sign-ins that overlap, the first to end holds.
  Task<std::string> SignInAnonymously();

  /// Calls the service, as the user if there is one, and gives the object that it answers. These
  /// throw `AuthenticationError`, `HttpError` and `DataError`, whose messages never quote an
  /// answer.
  Task<Json> Get(const std::string& path) const;
  Task<Json> Post(const std::string& path, const Json& body) const;

 private:
  explicit Account(std::string address);

  Task<Json> Call(std::string path, std::optional<std::string> body) const;

  std::string _address;
  std::string _userId;
  std::string _token;
};

/// The text member that a service's answer must have. Throws `DataError`.
std::string RequireText(const Json& answer, const std::string& member);

}  // namespace sandfin
