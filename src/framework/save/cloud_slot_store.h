#pragma once

#include "framework/save/slot_store.h"
#include "framework/service_links.h"

namespace sandfin {

/// Keeps a slot in the cloud, and a copy in the preferences for when the cloud is away or behind.
class CloudSlotStore : public PreferenceSlotStore {
 public:
  using PreferenceSlotStore::PreferenceSlotStore;

  Task<std::optional<SaveData>> Read() override;
  Task<bool> Write(std::string text) override;

 private:
  /// How the copy stands to the cloud's document. It is stored beside the copy.
  enum class CopyState {
    InStep,
    Ahead,      ///< The cloud has not confirmed the latest write.
    Unrelated,  ///< Begun from nothing while the cloud, which may hold a real save, was away.
  };

  Task<CloudRead> ReadCloud() const;
  std::optional<SaveData> ParseCloudText(const std::string& text);
  void ReplaceCopy(const std::string& cloudText) const;
  CopyState State() const;
  void SetState(CopyState state) const;

  bool _mayWriteCloud = true;
  std::string _latestText;
};

}  // namespace sandfin
