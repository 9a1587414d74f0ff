#pragma once

#include <cstddef>
#include <string>

/// Small values by key, kept in "preferences.json" in the data folder. Reading a key that is
/// absent, holds another type or a number that the type cannot hold gives the fallback.
namespace sandfin::Preferences {

/// The most that the file may hold, a few saves' worth: a larger one is set aside unread, and
/// changes that would take it past that are not written.
constexpr std::size_t kLargestFile = 16 << 20;

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void Delete(const std::string& key);

/// Writes any changes to disk; also done on pause and at shutdown. A failure is logged and gives
/// false.
bool Save();

/// Reads the file again, and forgets any unsaved changes.
void Reload();

}  // namespace sandfin::Preferences
