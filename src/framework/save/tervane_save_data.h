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
/// A stored value is read part by part: one that cannot be read is logged, naming its key, and
/// leaves that part of the field as it was, and the slot's document is kept aside. Every later sync
/// saves the saveable for as long as it lives.
Task<bool> Load(Ref<ISaveable> saveable, int slot);

/// Copies the saveable's fields into the current slot, in memory only.
Task<bool> Save(Ref<ISaveable> saveable);

/// Keeps a copy of the slot's document, as the store held it at start-up, in a file of the data
/// folder, for a saveable that gives up what it loaded. Once a launch; the store is not written
/// over until the copy exists.
void KeepAsRead(int slot);

/// Saves every known saveable and writes every slot to the store. A local store has been written
/// when this returns. It also runs whenever the app goes to the background.
void SyncSaveData();

}  // namespace TervaneSaveData

namespace SaveableExtensions {

using TervaneSaveData::Load;
using TervaneSaveData::Save;

}  // namespace SaveableExtensions
}  // namespace sandfin
