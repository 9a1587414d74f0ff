/*
 * Appends events to a file as lines of JSON, stamped with the time, and starts a new file when the
 * old one is full.
 */
#include "engine/online/analytics_log.h"

#include <fstream>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace sandfin {

namespace fs = std::filesystem;

AnalyticsLog::AnalyticsLog(const std::string& name)
    : _file(Application::DataFolder() / "analytics" / (name + ".jsonl")) {}

void AnalyticsLog::Append(Json event) {
  event["time"] = DateTime::UtcNow().ToIso();
  const std::string line = WriteJson(event) + "\n";

  std::error_code error;
  const std::uintmax_t size = fs::file_size(_file, error);
  // Usually there is no file yet. Making its folder replaces the error, so success lets the write
  // below go ahead.
  if (error) {
    fs::create_directories(_file.parent_path(), error);
  } else if (size + line.size() > kMaxBytes) {
    // The new line counts too: 262000 bytes plus a line of 200 exceed 262144, so the line opens a
    // new file.
    fs::rename(_file, fs::path(_file).replace_extension(".old.jsonl"), error);
  }
  // Not synced: an event is not worth a slow frame.
  if (!error && std::ofstream(_file, std::ios::app) << line << std::flush) return;
  if (!std::exchange(_hasWarned, true)) Log::Warning("[Analytics] Could not write {}.", _file);
}

}  // namespace sandfin
