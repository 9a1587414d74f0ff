#include "framework/utility/file_helper.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace sandfin::FileHelper {
namespace {

bool Write(std::string_view operation, const std::filesystem::path& path, std::string_view bytes) {
  if (!EnsureContainingDirectoryExists(path)) return false;
  try {
    Files::Write(path, bytes);
    return true;
  } catch (const std::runtime_error&) {
    Log::Warning("[FileHelper] {}: Failed to write file: {}", operation, path);
    return false;
  }
}

}  // namespace

bool EnsureContainingDirectoryExists(const std::filesystem::path& filePath) {
  const std::filesystem::path folder = filePath.parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error)
    Log::Warning("[FileHelper] EnsureDirectoryExists: Failed to create directory: {}", folder);
  return !error;
}

bool WriteTextFile(const std::filesystem::path& filePath, std::string_view fileContents) {
  return Write("WriteTextFile", filePath, fileContents);
}

bool WriteBinaryFile(const std::filesystem::path& filePath, std::string_view fileContents) {
  return Write("WriteBinaryFile", filePath, fileContents);
}

std::string AddLocalFileUrlScheme(std::string_view absolutePath) {
  return Format("file://{}{}", absolutePath.starts_with('/') ? "" : "/", absolutePath);
}

}  // namespace sandfin::FileHelper
