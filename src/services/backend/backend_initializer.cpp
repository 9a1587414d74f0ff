/*
 * Lets callers wait for the backend's dependency check, which is skipped once it has passed.
 */
#include "services/backend/backend_initializer.h"

#include "engine/core/log.h"
#include "engine/online/backend.h"

namespace sandfin::BackendInitializer {

Task<> InitializeAsync() {
  static bool _isInitialized = false;
  if (_isInitialized) co_return;
  const Backend::Status status = Backend::CheckDependencies();
  if (status != Backend::Status::Available) {
    Log::Error("[BackendInitializer] Could not resolve the backend's dependencies: {}", status);
    throw std::runtime_error(Format("The backend is not available: {}", status));
  }
  // Reached only after a pass, so a call after a failure checks again instead of reporting
  // success.
  _isInitialized = true;
  Log::Info("[BackendInitializer] The backend is initialised.");
}

}  // namespace sandfin::BackendInitializer
