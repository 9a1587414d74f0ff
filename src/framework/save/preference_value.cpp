/*
 * Stores booleans as integers and dates as text in the preferences, and reads them back. A date
 * that cannot be parsed gives the caller's default.
 */
#include "framework/save/preference_value.h"

#include "engine/core/text.h"

namespace sandfin::PreferenceUtils {
namespace {

/// Reads "01/31/2026 12:00:00", which is how a date is stored, or the ISO form.
std::optional<DateTime> ParseDate(std::string_view text) {
  std::vector<int> parts;
  for (const std::string& piece : Split(text, "/ :")) {
    const std::optional<int> number = ParseNumber<int>(piece);
    // One piece that is no number sends the whole text to the ISO parser, as happens with
    // "2026-01-31T12:00:00".
    if (!number) return DateTime::ParseIso(text);
    parts.push_back(*number);
  }
  if (parts.size() != 6) return std::nullopt;
  // The stored text puts the month first, so "01/31/2026" is passed on as 2026, 1, 31.
  return DateTime::FromParts(parts[2], parts[0], parts[1], parts[3], parts[4], parts[5],
                             DateTime::Kind::Unspecified);
}

}  // namespace

bool GetBool(const std::string& key, bool defaultValue) {
  return Preferences::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void SetBool(const std::string& key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }

DateTime GetDateTime(const std::string& key, DateTime defaultValue) {
  return ParseDate(Preferences::GetString(key)).value_or(defaultValue);
}

void SetDateTime(const std::string& key, DateTime value) {
  Preferences::SetString(key, value.ToString("MM/dd/yyyy HH:mm:ss"));
}

}  // namespace sandfin::PreferenceUtils
