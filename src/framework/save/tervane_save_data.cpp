#include "framework/save/tervane_save_data.h"

#include "framework/lifecycle/app_lifecycle_handler.h"
#include "framework/save/slot_store.h"
#include "framework/utility/collection_extensions.h"

namespace sandfin::TervaneSaveData {
namespace {

constexpr std::string_view kTag = "[TervaneSaveData] ";

struct SaveSlot {
  std::string Text() const { return saveData.ToText(ProjectSettings::Instance()->useEncryption); }

  std::unique_ptr<SlotStore> store;
  SaveData saveData;
};

/// Stays empty until every slot has been read, so that no early sync writes over one.
std::vector<SaveSlot> saveSlots;
std::vector<Ref<ISaveable>> saveables;
int currentSaveSlot = 0;
bool isInitialised = false;
bool isDataLoaded = false;

Task<> LoadAllSlots() {
  Log::Info("{} Loading save data...", kTag);
  const Ref<ProjectSettings> settings = ProjectSettings::Instance();
  std::vector<SaveSlot> slots;
  for (int number = 0; number < settings->numSaveSlots; ++number) {
    SaveSlot slot{SlotStore::Make(settings->system, Format("SaveSlot_{}", number)), {}};
    if (slot.store) slot.saveData = (co_await slot.store->Read()).value_or(SaveData());
    slots.push_back(std::move(slot));
  }
  saveSlots = std::move(slots);
  isDataLoaded = true;
  OnDataLoaded.Raise();
  Log::Info("{} Data loaded successfully.", kTag);
}

bool CheckSlot(int slot) {
  const bool isValid = slot >= 0 && slot < std::ssize(saveSlots);
  if (!isValid) Log::Error("{} Invalid save slot.", kTag);
  return isValid;
}

/// Registers the saveable for every later sync.
SaveFields Enlist(Ref<ISaveable> saveable) {
  SaveFields fields(saveable->Id());
  saveable->ListSaveFields(fields);
  ListExtensions::SafeAdd(saveables, saveable);
  return fields;
}

bool LoadField(const SaveFields::Field& field, const SaveSlot& slot) {
  const auto stored = slot.saveData.data.find(field.property);
  if (stored == slot.saveData.data.end()) {
    Log::Warning("{} No data found for key: {}", kTag, field.property);
    return false;
  }
  try {
    Reader reader(field.property, Reader::Mode::Stored);
    field.replace(*stored, reader);
  } catch (const DataError&) {
    // The next sync replaces the stored value with the field's own.
    if (slot.store) slot.store->SetAside(slot.Text());
    throw;
  }
  return true;
}

bool SaveNow(Ref<ISaveable> saveable) {
  if (!saveable || !CheckSlot(currentSaveSlot)) return false;
  const SaveFields fields = Enlist(saveable);
  for (const SaveFields::Field& field : fields.All()) {
    Json value = field.type.Write(field.value);
    if (value.is_null()) {
      Log::Warning("{} Skipping null field: {}", kTag, field.property);
    } else {
      saveSlots[currentSaveSlot].saveData.data[field.property] = std::move(value);
    }
  }
  return true;
}

Task<> Sync() {
  if (!isDataLoaded) co_return;
  std::erase(saveables, Ref<ISaveable>());
  CollectionExtensions::ForEach(saveables, SaveNow);

  std::vector<Task<bool>> writes;
  for (const SaveSlot& slot : saveSlots) {
    const std::string text = slot.Text();
    if (slot.store) writes.push_back(slot.store->Write(text));
    Log::Info("{} \n {}", kTag, text);
  }
  co_await WhenAll({writes.begin(), writes.end()});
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
  isInitialised = true;
}

bool IsDataLoaded() { return isDataLoaded; }

Task<bool> Load(Ref<ISaveable> saveable, int slot) {
  co_await UntilInitialised();
  if (!saveable || !CheckSlot(slot)) co_return false;
  currentSaveSlot = slot;
  const SaveFields fields = Enlist(saveable);
  bool isAnySet = false;
  for (const SaveFields::Field& field : fields.All()) isAnySet |= LoadField(field, saveSlots[slot]);
  co_return isAnySet;
}

Task<bool> Save(Ref<ISaveable> saveable) {
  co_await UntilInitialised();
  co_return SaveNow(saveable);
}

void SyncSaveData() {
  Log::Info("{} Syncing data using system: {}", kTag, ProjectSettings::Instance()->system);
  Sync();
}

}  // namespace sandfin::TervaneSaveData
