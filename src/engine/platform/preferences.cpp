/*
 * Holds all preferences in one JSON object that is read from disk on first use. Getters and
 * setters reach it through Values, and setters only change memory and mark hasChanges. Save writes
 * the whole object when something changed. A file that cannot be read is moved aside and replaced
 * by an empty object; if it cannot be moved, isFileInTheWay keeps Save from overwriting it.
 */
#include "engine/platform/preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace sandfin::Preferences {
namespace {

/// Null until the file has been read.
Json values;
bool hasChanges = false;

/// Set while the file on disk could be neither read nor moved away.
bool isFileInTheWay = false;

std::filesystem::path FilePath() { return Application::DataFolder() / "preferences.json"; }

Json ReadFile() {
  if (!Files::Exists(FilePath())) return Json::object();
  try {
    Json stored = ParseJson(Files::Read(FilePath(), kLargestFile), FilePath().native());
    if (!stored.is_object()) throw DataError(FilePath().native() + ": is no JSON object");
    return stored;
  } catch (const std::runtime_error& error) {
    const auto aside = Files::SetAside(FilePath());
    isFileInTheWay = !aside;
    Log::Error("[Preferences] {}. Starting without them; the file is kept as {}.", error.what(),
               aside.value_or(FilePath()));
    return Json::object();
  }
}

// ReadFile gives an object even when it fails, so null can only mean that nothing was read yet,
// and the file is not read again on each call.
Json& Values() {
  if (values.is_null()) values = ReadFile();
  return values;
}

template <class T>
T Get(const std::string& key, bool (Json::*hasType)() const noexcept, const T& fallback) {
  // Values must run before values.end() is taken, as it may replace the whole object by loading
  // the file.
  const auto value = Values().find(key);
  return value != values.end() && std::invoke(hasType, *value) ? value->get<T>() : fallback;
}

void Set(const std::string& key, const Json& value) {
  Json& held = Values()[key];
  // JSON numbers compare by value, so 1 equals 1.0. The getters tell the two apart, so a change
  // from one kind to the other has to be saved as well.
  hasChanges |= held != value || held.is_number_float() != value.is_number_float();
  held = value;
}

}  // namespace

bool Has(const std::string& key) { return Values().contains(key); }

int GetInt(const std::string& key, int fallback) {
  const auto value = Values().find(key);
  if (value == values.end() || !value->is_number_integer()) return fallback;
  // An unsigned number is checked as such: 18446744073709551615 read as signed would become -1 and
  // seem to fit.
  const bool fits = value->is_number_unsigned() ? std::in_range<int>(value->get<std::uint64_t>())
                                                : std::in_range<int>(value->get<std::int64_t>());
  return fits ? value->get<int>() : fallback;
}

float GetFloat(const std::string& key, float fallback) {
  // Only numbers stored as floating point count, so a key set by SetInt gives the fallback here.
  // The read is done in double so that 1e300 can be recognised as too large before it is narrowed.
  const double number = Get<double>(key, &Json::is_number_float, fallback);
  return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number)
                                                               : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
  return Get(key, &Json::is_string, fallback);
}

void SetInt(const std::string& key, int value) { Set(key, value); }

void SetFloat(const std::string& key, float value) { Set(key, ToJson(value)); }

void SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Delete(const std::string& key) { hasChanges |= Values().erase(key) > 0; }

bool Save() {
  if (!hasChanges) return true;
  try {
    if (isFileInTheWay) throw FileError("Will not overwrite the unread " + FilePath().native());
    const std::string text = WriteJson(values, 2) + "\n";
    // ReadFile refuses a file above this limit, so writing one would lose every preference at the
    // next start. The changes stay in memory and hasChanges stays set, so a later Save tries
    // again.
    if (text.size() > kLargestFile) {
      throw FileError(Format("Will not write {}: it would take {} bytes, more than it may",
                             FilePath(), text.size()));
    }
    Files::Write(FilePath(), text);
    hasChanges = false;
    return true;
  } catch (const FileError& error) {
    Log::Error("[Preferences] {}", error.what());
    return false;
  }
}

void Reload() {
  // The flags are cleared before the read, because ReadFile may set isFileInTheWay again.
  hasChanges = isFileInTheWay = false;
  values = ReadFile();
}

}  // namespace sandfin::Preferences
