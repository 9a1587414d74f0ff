#pragma once

#include "framework/service_links.h"

/// Texts by key in the cloud store, signing in first. A failure is logged, never thrown.
namespace sandfin::TervaneCloudSave {

/// Whether the store has taken the text.
Task<bool> Save(std::string key, std::string json);

Task<std::optional<std::string>> Load(std::string key);

/// As `Load`, but tells a key that was never saved from a store that did not answer.
Task<CloudRead> Read(std::string key);

}  // namespace sandfin::TervaneCloudSave
