/*
 * Keeps a slot's document in a file or in the preferences, and picks the store for a given system.
 * Read remembers the stored form of a good document in _asRead, and sets an unusable one aside.
 * Whether that worked is kept in _mayOverwrite, which Write obeys. Read therefore has to come
 * before Write, or an unusable document would be replaced with no copy made.
 */
#include "framework/save/slot_store.h"

#include "engine/platform/application.h"
#include "engine/platform/data_cache.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "framework/save/binary_string_record.h"
#include "framework/save/cloud_slot_store.h"

namespace sandfin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kOnlyCopy = "the unreadable save that it would replace has no other copy";

// The two functions must undo each other. They are plain pointers, so a lambda used here cannot
// capture anything.
struct FileFormat {
  std::string_view name;
  std::string_view extension;
  std::string (*encode)(std::string_view text);
  std::string (*decode)(std::string_view bytes);
};

constexpr FileFormat kJsonFile{
    "JSON", ".json", [](std::string_view text) { return std::string(kByteOrderMark) += text; },
    [](std::string_view bytes) {
      // The mark is optional on reading, so a file saved without it loads as well.
      return std::string(
          bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
    }};
constexpr FileFormat kBinaryFile{"Binary", ".bin", BinaryStringRecord::Encode,
                                 BinaryStringRecord::Decode};

/// Why a document of these bytes is not written, if it is too large to be read back.
std::optional<std::string> TooLarge(std::string_view bytes) {
  // A document of exactly 4194304 bytes still passes.
  if (bytes.size() <= SlotStore::kLargestSave) return std::nullopt;
  return Format("it would take {} bytes, more than a save may", bytes.size());
}

void LogSetAside(const std::string& key, const std::filesystem::path& path) {
  Log::Warning("[TervaneSaveData]  The old contents of {} are kept in {}", key, path);
}

class FileSlotStore : public SlotStore {
 public:
  // The path uses the base's _key, because the parameter has been moved from by then. The format
  // is kept by reference and must outlive the store.
  FileSlotStore(std::string key, const FileFormat& format)
      : SlotStore(std::move(key)),
        _format(format),
        _path(Application::DataFolder() / Format("{}{}", _key, format.extension)) {}

  Task<std::optional<SaveData>> Read() override {
    if (!Files::Exists(_path)) co_return std::nullopt;
    try {
      std::string bytes = Files::Read(_path, kLargestSave);
      const std::string text = _format.decode(bytes);
      // A file with no text, such as a JSON file of just the byte order mark, counts as an empty
      // slot and is not set aside.
      if (text.empty()) co_return std::nullopt;
      if (std::optional<SaveData> document = Parse(text)) {
        // The raw bytes are kept, not the decoded text, so a copy set aside later matches the
        // file.
        _asRead = std::move(bytes);
        co_return document;
      }
    } catch (const std::runtime_error& error) {
      Log::Error("[TervaneSaveData]  Failed to load {} from {} file: {}", _key, _format.name,
                 error.what());
    }
    // Both kinds of failure end here: an exception caught above, and a digest mismatch, for which
    // Parse returns none.
    const auto aside = Files::SetAside(_path);
    if (aside) LogSetAside(_key, *aside);
    _mayOverwrite = aside.has_value();
    co_return std::nullopt;
  }

  Task<bool> Write(std::string text) override {
    std::string bytes = _format.encode(text);
    // The encoded size counts, since Read applies its limit to the file: 4194302 bytes of JSON
    // text grow by the 3 of the mark and are refused.
    std::optional<std::string> failure = TooLarge(bytes);
    if (!_mayOverwrite) {
      failure = kOnlyCopy;
    } else if (!failure) {
      // The disk may take a long while to sync, which no frame waits for. Progress comes before
      // what can be made again, so the caches give their room to it when there is none.
      failure = co_await Files::WriteInBackground(_path, std::move(bytes), DataCache::MakeRoom);
    }
    if (failure) {
      Log::Error("[TervaneSaveData]  Failed to save {} to {} file: {}", _key, _format.name,
                 *failure);
      co_return false;
    }
    Log::Info("[TervaneSaveData]  Saved {} to {} file: {}", _key, _format.name, _path);
    co_return true;
  }

 private:
  std::filesystem::path Place() const override { return _path; }

  const FileFormat& _format;
  std::filesystem::path _path;
};

}  // namespace

std::unique_ptr<SlotStore> SlotStore::Make(eSaveDataSystem system, std::string key) {
  switch (system) {
    case eSaveDataSystem::PreferenceStore:
      return std::make_unique<PreferenceSlotStore>(std::move(key));
    case eSaveDataSystem::JSON: return std::make_unique<FileSlotStore>(std::move(key), kJsonFile);
    case eSaveDataSystem::Binary:
      return std::make_unique<FileSlotStore>(std::move(key), kBinaryFile);
    case eSaveDataSystem::CloudSave: return std::make_unique<CloudSlotStore>(std::move(key));
  }
  // Reached only by a value outside the enumeration, such as a number cast to it.
  return nullptr;
}

std::optional<SaveData> SlotStore::Parse(std::string_view text) const {
  // The key serves as the source named in error messages.
  return SaveData::Parse(text, _key, ProjectSettings::Instance()->useEncryption);
}

// A store without a file of its own still needs a name for what it sets aside, so the key stands
// in for one.
std::filesystem::path SlotStore::Place() const { return Application::DataFolder() / _key; }

bool SlotStore::SetAside(std::string_view text) const {
  const std::filesystem::path path = Files::AsideName(Place());
  try {
    Files::Write(path, text);
  } catch (const FileError& error) {
    Log::Error("[TervaneSaveData]  Failed to set {} aside: {}", _key, error.what());
    // Callers use this result to decide whether the stored original may be overwritten.
    return false;
  }
  LogSetAside(_key, path);
  return true;
}

void SlotStore::KeepAsRead() {
  if (_isKeptAside || _asRead.empty()) return;
  // Marked before the attempt, so a failed copy is not tried again and the store stays closed to
  // writing.
  _isKeptAside = true;
  // SetAside stands first so that it runs even when writing is already barred. The second operand
  // keeps an earlier bar from being lifted.
  _mayOverwrite = SetAside(_asRead) && _mayOverwrite;
}

Task<std::optional<SaveData>> PreferenceSlotStore::Read() {
  const std::string text = Preferences::GetString(_key);
  // A key that was never written and one holding empty text are treated alike, as an empty slot
  // that may be written.
  if (text.empty()) co_return std::nullopt;
  try {
    if (std::optional<SaveData> document = Parse(text)) {
      _asRead = text;
      co_return document;
    }
  } catch (const DataError& error) {
    Log::Error("[TervaneSaveData]  Failed to load {} from PreferenceStore: {}", _key, error.what());
  }
  // Only text that failed to parse gets this far, and it may be replaced only if its copy was
  // written.
  _mayOverwrite = SetAside(text);
  co_return std::nullopt;
}

Task<bool> PreferenceSlotStore::Write(std::string text) {
  std::optional<std::string> failure = TooLarge(text);
  // This reason replaces one about size, as it holds for any text until the next launch.
  if (!_mayOverwrite) failure = kOnlyCopy;
  if (!failure) {
    Preferences::SetString(_key, text);
    if (!Preferences::Save()) failure = "the preferences could not be written";
  }
  if (failure) {
    Log::Error("[TervaneSaveData]  Failed to save {} to PreferenceStore: {}", _key, *failure);
    co_return false;
  }
  Log::Info("[TervaneSaveData]  Saved {} to PreferenceStore.", _key);
  co_return true;
}

}  // namespace sandfin
