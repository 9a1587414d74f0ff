#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "framework/save/save_document.h"
#include "framework/startup/project_settings.h"

namespace sandfin {

/// Where one slot is kept between launches. A stored document that cannot be used is set aside
/// before anything is written over it.
class SlotStore {
 public:
  /// Null for a system that does not exist.
  static std::unique_ptr<SlotStore> Make(eSaveDataSystem system, std::string key);

  /// The most that a stored document may hold: a larger one is set aside unread, and one that would
  /// grow past it is not written. The game's progress takes a few kilobytes.
  static constexpr std::size_t kLargestSave = 4 << 20;

  explicit SlotStore(std::string key) : _key(std::move(key)) {}
  virtual ~SlotStore() = default;

  /// None when nothing usable is stored.
  virtual Task<std::optional<SaveData>> Read() = 0;

  /// Whether the text has reached a store. A failure is logged.
  virtual Task<bool> Write(std::string text) = 0;

  /// Keeps the text in a new file of the data folder; false when that fails.
  bool SetAside(std::string_view text) const;

  /// Sets aside what the last `Read` found, as the store held it, once a launch: for a document
  /// that was read but could not be used whole. Until that copy exists the store is not written.
  void KeepAsRead();

 protected:
  /// As `SaveData::Parse`, by the project's settings.
  std::optional<SaveData> Parse(std::string_view text) const;

  /// What a copy set aside is named after.
  virtual std::filesystem::path Place() const;

  const std::string _key;
  std::string _asRead;  ///< The stored form of the document that `Read` gave.
  bool _mayOverwrite = true;

 private:
  bool _isKeptAside = false;
};

class PreferenceSlotStore : public SlotStore {
 public:
  using SlotStore::SlotStore;

  Task<std::optional<SaveData>> Read() override;
  Task<bool> Write(std::string text) override;
};

}  // namespace sandfin
