#pragma once

#include <string>

#include "engine/core/json_fwd.h"
#include "engine/core/task.h"

namespace sandfin::DocumentStoreManager {

/// Signs in and sets the store up, until that has succeeded once.
Task<> InitializeAsync();

/// The document's fields as an object. Null when there is no such document, or after a logged
/// error.
Task<Json> GetDocumentAsync(std::string collection, std::string document);

}  // namespace sandfin::DocumentStoreManager
