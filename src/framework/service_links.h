#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/task.h"

namespace sandfin {

class AssetBundle;

/// What the cloud answered for one key.
struct CloudRead {
  bool wasReached = false;          ///< False says nothing about what the cloud holds.
  std::optional<std::string> text;  ///< None when the key was never saved, or not reached.
};

/// The framework's few calls to the layers above it, which fill these in when they register.
struct ServiceLinks {
  static ServiceLinks& Get();

  /// True when the cloud has taken the text. While these are empty the cloud is unreachable.
  std::function<Task<bool>(std::string key, std::string text)> saveToCloud;
  std::function<Task<CloudRead>(std::string key)> loadFromCloud;

  /// The time base of timed events.
  std::function<DateTime()> trustedUtcNow = &DateTime::UtcNow;

  /// The time base of `AppOpenCloseEvents`, which also reads it while the app shuts down.
  std::function<DateTime()> internetNowLocal = &DateTime::Now;

  /// Shows the named screen in place of the others, before a scene load.
  std::function<Task<>(std::string screen)> showLoadingScreen;

  /// Reads the bundle file at an absolute path through the download queue; none when that fails.
  std::function<Task<std::shared_ptr<AssetBundle>>(std::string path)> loadLocalBundle;
};

}  // namespace sandfin
