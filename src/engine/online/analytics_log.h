#pragma once

#include <filesystem>
#include <string>

#include "engine/core/json_fwd.h"

namespace sandfin {

/// Where an analytics service keeps its events: one JSON object a line, in "analytics/NAME.jsonl"
/// of the data folder. A full file replaces "NAME.old.jsonl". Nothing is sent anywhere.
class AnalyticsLog {
 public:
  static constexpr std::uintmax_t kMaxBytes = 256 << 10;

  explicit AnalyticsLog(const std::string& name);

  /// Adds the time to the event. A failure to write is a warning, once.
  void Append(Json event);

 private:
  std::filesystem::path _file;
  bool _hasWarned = false;
};

}  // namespace sandfin
