#pragma once

#include "engine/online/account.h"

/// The game's backend: a signed-in user, and documents to read. docs/online.md has its calls.
namespace sandfin::Backend {

enum class Status { Available, NotConfigured, InsecureAddress };

/// Whether this device has what it takes to use the backend. It asks no server.
Status CheckDependencies();

Account& DefaultAccount();

/// Fails when the backend no longer knows the user.
Task<> ReloadUser();

/// A fresh proof of who the user is. Never log it.
Task<std::string> FetchIdentityToken();

/// A document's fields as a JSON object; null when there is no such document.
Task<Json> ReadDocument(std::string collection, std::string document);

}  // namespace sandfin::Backend
