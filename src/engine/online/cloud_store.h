#pragma once

#include <map>

#include "engine/online/account.h"

/// Texts by key, kept for the signed-in player. docs/online.md has its calls.
namespace sandfin::CloudStore {

using Items = std::map<std::string, std::string>;

bool IsConfigured();

/// Fails unless the store answers that it is in service.
Task<> Initialise();

Account& PlayerAccount();

/// Ends only once the store has confirmed the items.
Task<> Save(Items items);

/// Keys that were never saved are left out.
Task<Items> Load(std::vector<std::string> keys);

}  // namespace sandfin::CloudStore
