#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// File operations that warn and give false instead of throwing.
namespace sandfin::FileHelper {

bool EnsureContainingDirectoryExists(const std::filesystem::path& filePath);
bool WriteTextFile(const std::filesystem::path& filePath, std::string_view fileContents);
bool WriteBinaryFile(const std::filesystem::path& filePath, std::string_view fileContents);
std::string AddLocalFileUrlScheme(std::string_view absolutePath);

}  // namespace sandfin::FileHelper
