/*
 * Reads documents from the backend's store, signing in and checking the dependencies on the way.
 * Each read first goes through `InitializeAsync`, which costs nothing once it has fully succeeded.
 */
#include "services/backend/document_store_manager.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/online/backend.h"
#include "services/backend/backend_auth_manager.h"

namespace sandfin::DocumentStoreManager {
namespace {

bool _hasStore = false;
bool _isInitialized = false;  ///< Also has a user.

Task<> EnsureInitialized() { return InitializeAsync(); }

}  // namespace

Task<> InitializeAsync() {
  if (_isInitialized) co_return;
  co_await BackendAuthManager::AuthenticateUser();
  const Backend::Status status = Backend::CheckDependencies();
  if (status != Backend::Status::Available) {
    Log::Error("[DocumentStoreManager] Could not resolve the backend's dependencies: {}", status);
    co_return;
  }
  // Set even without a user, so a read is still tried then; `_isInitialized` stays false, and the
  // next read signs in again.
  _hasStore = true;
  _isInitialized = BackendAuthManager::IsValidUser();
}

Task<Json> GetDocumentAsync(std::string collection, std::string document) {
  co_await EnsureInitialized();
  try {
    // Thrown into the handler below, so a missing store is logged and gives null like a failed
    // read.
    if (!_hasStore) throw std::runtime_error("The store is not set up.");
    co_return co_await Backend::ReadDocument(collection, document);
  } catch (const std::exception& error) {
    Log::Error("[DocumentStoreManager] GetDocumentAsync - {0}", error.what());
    co_return Json();
  }
}

}  // namespace sandfin::DocumentStoreManager
