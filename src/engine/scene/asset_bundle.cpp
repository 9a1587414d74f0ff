/*
 * Reads an archive into a map from path to bytes, and unpacks that map into a folder for as long
 * as it is mounted. The reading helpers cut what they take off the front of one view, so their
 * calls must follow the order of the format. Damage is thrown as a `DataError`, which `FromBytes`
 * logs and turns into null.
 */
#include "engine/scene/asset_bundle.h"

#include "engine/core/sha256.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace sandfin {
namespace {

constexpr std::string_view kSignature = "SANDFIN BUNDLE 1";

std::string_view Take(std::string_view& bytes, std::size_t count) {
  if (count > bytes.size()) throw DataError("it is cut short");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

std::string_view TakeLine(std::string_view& bytes) {
  // Without a newline, `find` gives `npos`, which `Take` refuses as too long.
  const std::string_view line = Take(bytes, bytes.find('\n'));
  bytes.remove_prefix(1);
  return line;
}

bool StaysInside(std::string_view path) {
  return path.find('\0') == path.npos &&
         std::ranges::none_of(Split(path, "/\\"),
                              [](const std::string& name) { return name.empty() || name == ".."; });
}

std::map<std::string, std::string> ReadFiles(std::string_view bytes) {
  if (TakeLine(bytes) != kSignature) throw DataError("it has no bundle's signature");
  const std::string_view digest = TakeLine(bytes);
  // The view now starts after the digest's line, so the digest covers every path, size and file.
  if (digest != Sha256Hex(bytes)) throw DataError("its digest does not match");

  std::map<std::string, std::string> files;
  while (!bytes.empty()) {
    const std::string path(TakeLine(bytes));
    if (!StaysInside(path)) throw DataError("a path leads out of it");
    const auto size = ParseNumber<std::size_t>(TakeLine(bytes));
    if (!size) throw DataError("a file has no size");
    // After the lines `a.txt` and `5`, five bytes are taken and the next path follows with no
    // separator. A repeated path replaces the earlier file.
    files[path] = Take(bytes, *size);
  }
  return files;
}

void RemoveFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string_view bytes) {
  try {
    const auto bundle = std::make_shared<AssetBundle>();
    bundle->_files = ReadFiles(bytes);
    return bundle;
  } catch (const DataError& error) {
    Log::Error("[AssetBundle] The bundle is damaged: {}", error.what());
    return nullptr;
  }
}

bool AssetBundle::Mount() {
  Unload();
  // Set before anything is written, so that `Unload` also removes what a failed write leaves.
  _folder = Application::DataFolder() / "bundles" / ToText(InstanceId());
  RemoveFolder(_folder);  // A run that was killed may have left it behind.
  try {
    for (const auto& [path, bytes] : _files) Files::Write(_folder / path, bytes);
  } catch (const FileError& error) {
    Log::Error("[AssetBundle] The bundle cannot be unpacked: {}", error.what());
    Unload();
    return false;
  }
  Content::Mount(_folder);
  return true;
}

void AssetBundle::Unload() {
  if (_folder.empty()) return;
  Content::Unmount(_folder);
  // Emptying `_folder` makes a second call do nothing.
  RemoveFolder(std::exchange(_folder, {}));
}

}  // namespace sandfin
