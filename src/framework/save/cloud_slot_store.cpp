/*
 * Reads a save from the cloud or from its copy in the preferences, and writes to both. A state
 * stored beside the copy tells the next launch which of the two to trust. Read also settles
 * whether the cloud may be written at all, so it has to finish before the first Write.
 */
#include "framework/save/cloud_slot_store.h"

#include "engine/platform/preferences.h"

namespace sandfin {
namespace {

constexpr const char* kStateKeySuffix = "_CloudCopyState";

void LogLoadFailure(const std::exception& error) {
  Log::Error("[TervaneSaveData]  Cloud load failed: {}", error.what());
}

}  // namespace

Task<std::optional<SaveData>> CloudSlotStore::Read() {
  const CloudRead cloud = co_await ReadCloud();
  const std::optional<SaveData> copy = co_await PreferenceSlotStore::Read();

  if (!cloud.wasReached) {
    Log::Warning("[TervaneSaveData]  The cloud could not be read for {}; {}.", _key,
                 copy ? "using the copy in PreferenceStore" : "it will not be overwritten");
    if (!copy) SetState(CopyState::Unrelated);
    // A copy once begun as Unrelated stays so in later launches without the cloud, and none of
    // them writes to it.
    _mayWriteCloud = State() != CopyState::Unrelated;
    co_return copy;
  }
  // The copy wins over an empty cloud or when it is Ahead; otherwise the cloud's document does.
  // Past this line cloud.text is known to hold a value.
  if (cloud.text.value_or("").empty() || (copy && State() == CopyState::Ahead)) co_return copy;

  const std::optional<SaveData> document = ParseCloudText(*cloud.text);
  if (!document) co_return copy;
  ReplaceCopy(*cloud.text);
  // The base Read has left the copy's text here. KeepAsRead must set aside the document that is
  // actually returned.
  _asRead = *cloud.text;
  co_return document;
}

Task<bool> CloudSlotStore::Write(std::string text) {
  // The copy comes first, since an app that is closing does not wait for the cloud.
  SetState(_mayWriteCloud ? CopyState::Ahead : CopyState::Unrelated);
  // Noted before the first suspension, so an overlapping later Write replaces it and the earlier
  // one can tell that its text is no longer the latest.
  _latestText = text;
  const bool isCopied = co_await PreferenceSlotStore::Write(text);

  const auto& saveToCloud = ServiceLinks::Get().saveToCloud;
  const bool mayWrite = _mayWriteCloud && _mayOverwrite && saveToCloud;
  // Without the cloud, success depends on the copy alone, and the state set at the start remains.
  if (!mayWrite || !co_await saveToCloud(_key, text)) co_return isCopied;

  // Writes may overlap, and the cloud keeps whichever arrives last.
  SetState(text == _latestText ? CopyState::InStep : CopyState::Ahead);
  Preferences::Save();
  co_return true;
}

Task<CloudRead> CloudSlotStore::ReadCloud() const {
  try {
    if (const auto& load = ServiceLinks::Get().loadFromCloud) co_return co_await load(_key);
  } catch (const std::exception& error) {
    LogLoadFailure(error);
  }
  co_return CloudRead();
}

std::optional<SaveData> CloudSlotStore::ParseCloudText(const std::string& text) {
  try {
    if (std::optional<SaveData> document = Parse(text)) return document;
  } catch (const DataError& error) {
    LogLoadFailure(error);
  }
  // The cloud's unreadable text may be overwritten only once a file holds it.
  _mayWriteCloud = SetAside(text);
  return std::nullopt;
}

void CloudSlotStore::ReplaceCopy(const std::string& cloudText) const {
  const std::string copy = Preferences::GetString(_key);
  if (State() == CopyState::Unrelated && !copy.empty()) SetAside(copy);
  Preferences::SetString(_key, cloudText);
  SetState(CopyState::InStep);
}

CloudSlotStore::CopyState CloudSlotStore::State() const {
  return static_cast<CopyState>(Preferences::GetInt(_key + kStateKeySuffix));
}

void CloudSlotStore::SetState(CopyState state) const {
  // The enumerators are stored as numbers, so reordering them would change the meaning of states
  // already saved.
  Preferences::SetInt(_key + kStateKeySuffix, static_cast<int>(state));
}

}  // namespace sandfin
