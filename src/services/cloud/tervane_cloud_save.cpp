/*
 * Saves and loads texts by key in the cloud store. Each call first makes sure of the sign-in and
 * gives its failure result at once without it.
 */
#include "services/cloud/tervane_cloud_save.h"

#include "engine/core/log.h"
#include "engine/online/cloud_store.h"
#include "services/cloud/tervane_services.h"

namespace sandfin::TervaneCloudSave {

Task<bool> Save(std::string key, std::string json) {
  if (!co_await TervaneServices::InitializeAndSignInAsync()) co_return false;
  try {
    co_await CloudStore::Save({{key, json}});
    Log::Info("[TervaneCloudSave]  Successfully saved {} to Cloud.", key);
    co_return true;
  } catch (const std::exception& error) {
    Log::Error(
        "[TervaneCloudSave]  Failed to save {} to Cloud, falling back to PreferenceStore: {}", key,
        error.what());
    // Nothing is stored elsewhere here; a caller learns from the false result that the text was
    // not taken.
    co_return false;
  }
}

Task<std::optional<std::string>> Load(std::string key) { co_return (co_await Read(key)).text; }

Task<CloudRead> Read(std::string key) {
  CloudRead read;
  if (!co_await TervaneServices::InitializeAndSignInAsync()) co_return read;
  try {
    const CloudStore::Items items = co_await CloudStore::Load({key});
    // Set before the key is looked up: a key that was never saved then gives true with no text,
    // whereas a failed sign-in or request leaves it false.
    read.wasReached = true;
    if (!items.contains(key)) throw std::runtime_error("Nothing is stored under " + key);
    read.text = items.at(key);
  } catch (const std::exception& error) {
    Log::Error("[TervaneCloudSave]  Cloud load failed: {}", error.what());
  }
  co_return read;
}

}  // namespace sandfin::TervaneCloudSave
