#pragma once

#include <filesystem>

namespace sandfin {

/// The project's root folder, found from the running program's place in build/PRESET.
inline std::filesystem::path SourceTree() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
}

}  // namespace sandfin
