#pragma once

#include <filesystem>

namespace sandfin {

/// The folder of the running program, which is build/PRESET.
inline std::filesystem::path BuildTree() {
  return std::filesystem::canonical("/proc/self/exe").parent_path();
}

/// The project's root folder.
inline std::filesystem::path SourceTree() { return BuildTree().parent_path().parent_path(); }

}  // namespace sandfin
