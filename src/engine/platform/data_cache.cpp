#include "engine/platform/data_cache.h"

#include "engine/core/log.h"
#include "engine/core/sha256.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace sandfin {

std::string DataCache::KeyOf(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const std::string_view& part : parts) {
    if (&part != parts.begin()) joined.push_back('\0');
    joined.append(part);
  }
  return Sha256Hex(joined);
}

std::optional<std::string> DataCache::Read(const std::string& key, std::uintmax_t limit) const {
  const std::filesystem::path& data = Application::DataFolder();
  if (data.empty()) return std::nullopt;
  const std::filesystem::path file = data / _folder / (key + ".bin");
  if (!Files::Exists(file)) return std::nullopt;
  try {
    return Files::Read(file, limit);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

void DataCache::Write(const std::string& key, std::string_view bytes) {
  const std::filesystem::path& data = Application::DataFolder();
  if (data.empty()) return;
  try {
    Files::Write(data / _folder / (key + ".bin"), bytes);
  } catch (const FileError& error) {
    if (!_hasWarned.exchange(true)) Log::Warning("[{}] {}", _folder, error.what());
  }
}

}  // namespace sandfin
