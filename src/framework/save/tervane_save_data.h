#pragma once

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "framework/save/saveable.h"

namespace sandfin {

/// The save system: numbered slots, each one document in memory and in the project's store.
/// `Load` and `Save` wait until it has started, and from then on finish inside the call.
namespace TervaneSaveData {

inline Event<> OnDataLoaded;

/// Reads every slot. One that is unreadable is set aside, and starts empty.
Task<> Initialize();
bool IsDataLoaded();

/// Sets the saveable's fields from the slot, which becomes the current one; true when any was set.
/// Every later sync saves the saveable for as long as it lives.
Task<bool> Load(Ref<ISaveable> saveable, int slot);

/// Copies the saveable's fields into the current slot, in memory only.
Task<bool> Save(Ref<ISaveable> saveable);

/// Saves every known saveable and writes every slot to the store. A local store has been written
/// when this returns. It also runs whenever the app goes to the background.
void SyncSaveData();

}  // namespace TervaneSaveData

namespace SaveableExtensions {

using TervaneSaveData::Load;
using TervaneSaveData::Save;

}  // namespace SaveableExtensions
}  // namespace sandfin
