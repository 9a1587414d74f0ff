#pragma once

#include <map>

#include "engine/scene/content.h"

namespace sandfin {

/// Files of a content pack in one archive, such as a level's scene with what only it uses. See
/// docs/toolkit.md for the format.
class AssetBundle : public Asset {
 public:
  /// Logs an error and gives none for bytes that are no whole bundle.
  static std::shared_ptr<AssetBundle> FromBytes(std::string_view bytes);

  ~AssetBundle() override { Unload(); }

  /// Unpacks the files into the data folder and puts them before the pack's. Logs an error and
  /// gives false when they cannot be written.
  bool Mount();

  /// Takes the files away again. What has been loaded from them stays.
  void Unload();

 private:
  std::map<std::string, std::string> _files;
  std::filesystem::path _folder;  ///< Empty unless it is mounted.
};

}  // namespace sandfin
