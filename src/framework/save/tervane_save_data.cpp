/*
 * Reads each save slot into memory at start, moves the fields of saveables in and out of those
 * documents, and writes the documents back to their stores. `Initialize` has to run first: `Load`
 * and `Save` wait for the flag it sets last, and a sync before the slots are read does nothing.
 * Both register the saveable, and a sync first copies the fields of the registered ones into the
 * current slot, then writes the text of each slot.
 */
#include "framework/save/tervane_save_data.h"

#include "engine/scene/frame_loop.h"
#include "framework/lifecycle/app_lifecycle_handler.h"
#include "framework/save/slot_store.h"

namespace sandfin::TervaneSaveData {
namespace {

constexpr std::string_view kTag = "[TervaneSaveData] ";

struct SaveSlot {
  std::string Text() const { return saveData.ToText(ProjectSettings::Instance()->useEncryption); }

  std::string key;
  std::unique_ptr<SlotStore> store;
  SaveData saveData;
};

struct Registration {
  Ref<ISaveable> saveable;

  /// A component's memory, so that its last changes are saved even if its scene goes first.
  std::shared_ptr<ISaveable> pinned;
};

/// Stays empty until every slot has been read, so that no early sync writes over one.
std::vector<SaveSlot> saveSlots;
std::vector<Registration> saveables;
// The slot that `Load` chose last, shared by all saveables: after `Load(a, 0)` and `Load(b, 1)`,
// the next sync copies both a and b into slot 1.
int currentSaveSlot = 0;
bool isInitialised = false;
bool isDataLoaded = false;

Task<> LoadAllSlots() {
  Log::Info("{} Loading save data...", kTag);
  const Ref<ProjectSettings> settings = ProjectSettings::Instance();
  std::vector<SaveSlot> slots;
  for (int number = 0; number < settings->numSaveSlots; ++number) {
    std::string key = Format("SaveSlot_{}", number);
    SaveSlot slot{key, SlotStore::Make(settings->system, key), {}};
    // A slot that has no store, or whose read gives nothing, still enters the list with an empty
    // document, so that an index equals its slot number.
    if (slot.store) slot.saveData = (co_await slot.store->Read()).value_or(SaveData());
    slots.push_back(std::move(slot));
  }
  saveSlots = std::move(slots);
  // Set before the event, so that a listener sees `IsDataLoaded` as true; a `Load` begun there
  // still waits, as `isInitialised` is set later.
  isDataLoaded = true;
  OnDataLoaded.Raise();
  Log::Info("{} Data loaded successfully.", kTag);
}

bool CheckSlot(int slot) {
  const bool isValid = slot >= 0 && slot < std::ssize(saveSlots);
  if (!isValid) Log::Error("{} Invalid save slot.", kTag);
  return isValid;
}

void Register(Ref<ISaveable> saveable) {
  if (std::ranges::count(saveables, saveable, &Registration::saveable) > 0) return;
  const Ref<Component> component = saveable.As<Component>();
  // Only a component can be pinned; for other saveables this is null, and they drop out unsaved
  // once they are gone.
  const auto memory = component ? component->weak_from_this().lock() : nullptr;
  saveables.push_back({saveable, std::dynamic_pointer_cast<ISaveable>(memory)});
}

SaveFields FieldsOf(ISaveable& saveable) {
  SaveFields fields(saveable.Id());
  saveable.ListSaveFields(fields);
  return fields;
}

void KeepSlotAsRead(SaveSlot& slot) {
  if (slot.store) slot.store->KeepAsRead();
}

/// What cannot be read keeps the field's own value, and the next sync writes that over the stored
/// one, so the document is first set aside as the store held it.
bool LoadField(const SaveFields::Field& field, SaveSlot& slot) {
  const auto stored = slot.saveData.data.find(field.property);
  if (stored == slot.saveData.data.end()) {
    Log::Warning("{} No data found for key: {}", kTag, field.property);
    return false;
  }
  Reader reader(slot.key, Reader::Mode::Salvage);
  const bool isRead = reader.ReadPart(field.property, [&] { field.replace(*stored, reader); });
  for (const std::string& problem : reader.Skipped()) {
    Log::Error("{} {}; it is not loaded", kTag, problem);
  }
  if (!reader.Skipped().empty()) KeepSlotAsRead(slot);
  return isRead;
}

// Indexes the slot without a check, since `CheckSlot` has passed by then: `Save` calls it
// directly, and a sync only sees entries that `Load` or `Save` registered after it.
void CopyToCurrentSlot(ISaveable& saveable) {
  const SaveFields fields = FieldsOf(saveable);
  for (const SaveFields::Field& field : fields.All()) {
    Json value = field.type.Write(field.value);
    if (value.is_null()) {
      Log::Warning("{} Skipping null field: {}", kTag, field.property);
    } else {
      saveSlots[currentSaveSlot].saveData.data[field.property] = std::move(value);
    }
  }
}

void SaveAllRegistered() {
  // Walks a copy, since listing a saveable's fields runs its own code, which may register another
  // and move the vector's elements.
  for (const auto& [saveable, pinned] : std::vector(saveables)) {
    // One that fails must not cost the others their progress.
    ISaveable* target = saveable ? saveable.Get() : pinned.get();
    if (target) Guarded([&] { CopyToCurrentSlot(*target); });
  }
  // A destroyed component has now been copied one last time from its pinned memory; dropping its
  // entry lets that memory go.
  std::erase_if(saveables, [](const Registration& entry) { return !entry.saveable; });
}

Task<> Sync() {
  if (!isDataLoaded) co_return;
  SaveAllRegistered();

  std::vector<Task<bool>> writes;
  for (const SaveSlot& slot : saveSlots) {
    const std::string text = slot.Text();
    if (slot.store) writes.push_back(slot.store->Write(text));
    Log::Info("{} \n {}", kTag, text);
  }
  co_await WhenAll({writes.begin(), writes.end()});
  // A slot without a store adds no write, yet counts here: with three slots, one of them
  // storeless, two successes are not three, and the message stays out.
  if (std::ranges::count(writes, true, &Task<bool>::Result) == std::ssize(saveSlots)) {
    Log::Info("{} Sync completed successfully.", kTag);
  }
}

Wait UntilInitialised() {
  return WaitUntil([] { return isInitialised; });
}

}  // namespace

Task<> Initialize() {
  Log::Info("{} Initializing...", kTag);
  co_await LoadAllSlots();
  AppLifecycleHandler::OnAppPaused.Subscribe(SyncSaveData);
  FrameLoop::Add(Phase::Shutdown, [] { saveables.clear(); });
  isInitialised = true;
}

bool IsDataLoaded() { return isDataLoaded; }

Task<bool> Load(Ref<ISaveable> saveable, int slot) {
  co_await UntilInitialised();
  if (!saveable || !CheckSlot(slot)) co_return false;
  currentSaveSlot = slot;
  Register(saveable);
  const SaveFields fields = FieldsOf(*saveable);
  bool isAnySet = false;
  for (const SaveFields::Field& field : fields.All()) isAnySet |= LoadField(field, saveSlots[slot]);
  co_return isAnySet;
}

Task<bool> Save(Ref<ISaveable> saveable) {
  co_await UntilInitialised();
  if (!saveable || !CheckSlot(currentSaveSlot)) co_return false;
  Register(saveable);
  CopyToCurrentSlot(*saveable);
  co_return true;
}

void KeepAsRead(int slot) {
  if (slot >= 0 && slot < std::ssize(saveSlots)) KeepSlotAsRead(saveSlots[slot]);
}

void SyncSaveData() {
  Log::Info("{} Syncing data using system: {}", kTag, ProjectSettings::Instance()->system);
  Sync();
}

}  // namespace sandfin::TervaneSaveData
