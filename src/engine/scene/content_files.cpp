/*
 * Finds, lists and reads the files of the mounted folders, and looks up named resources on top of
 * that. A read goes through `Locate`, which picks the mount, then through a read limited by the
 * kind of file, and for JSON on to the parser. The `Resources` functions turn a name into a path
 * under "resources/" and hand it to the content loader only once a look at the file shows that it
 * suits. They all share the list of mounts, which must be filled before the first call of
 * `Project`, since that keeps its result.
 */
#include <set>

#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/scene/content.h"

namespace sandfin {
namespace {

namespace fs = std::filesystem;

/// The last mounted comes first.
std::vector<fs::path> mounts;

constexpr std::uintmax_t kMegabyte = 1 << 20;

/// The most that a file of each kind may hold, far above the largest of its kind in the pack (a
/// tenth of these at most), so that a damaged or hostile file is refused before it is read whole.
constexpr std::uintmax_t kMaxDataBytes = 8 * kMegabyte;  ///< Scenes, templates, data and texts.
constexpr std::uintmax_t kMaxSvgBytes = 8 * kMegabyte;
constexpr std::uintmax_t kMaxPngBytes = 32 * kMegabyte;
constexpr std::uintmax_t kMaxModelBytes = 32 * kMegabyte;  ///< A binary glTF, with its buffers.
constexpr std::uintmax_t kMaxSoundBytes = 32 * kMegabyte;
constexpr std::uintmax_t kMaxShaderBytes = 1 * kMegabyte;
constexpr std::uintmax_t kMaxFontBytes = 32 * kMegabyte;
constexpr std::uintmax_t kMaxOtherBytes = 64 * kMegabyte;

constexpr std::pair<std::string_view, std::uintmax_t> kMaxBytesOfKind[] = {
    {".json", kMaxDataBytes},   {".txt", kMaxDataBytes},  {".svg", kMaxSvgBytes},
    {".png", kMaxPngBytes},     {".glb", kMaxModelBytes}, {".ogg", kMaxSoundBytes},
    {".glsl", kMaxShaderBytes}, {".ttf", kMaxFontBytes},  {".otf", kMaxFontBytes}};

std::string ResourcePath(std::string_view name, std::string_view extension = ".json") {
  return Format("resources/{}{}", name, extension);
}

/// The "type" of a resource file: empty for a template, and none without a readable file.
std::optional<std::string> ResourceType(const std::string& path) {
  std::optional<std::string> type;
  // A record without "type" gives the empty text, while a read that throws leaves `type` unset, so
  // callers can tell a template from a broken file.
  if (Content::Locate(path)) Guarded([&] { type = Content::ReadJson(path).value("type", ""); });
  return type;
}

}  // namespace

void ProjectFile::Describe(Type<ProjectFile>& type) {
  type.Field("startScene", &ProjectFile::startScene).Field("layers", &ProjectFile::layers);
}

void Content::Mount(const fs::path& folder) { mounts.insert(mounts.begin(), folder); }

// Removes every equal entry, so a folder that was mounted twice is gone after one call.
void Content::Unmount(const fs::path& folder) { std::erase(mounts, folder); }

std::optional<fs::path> Content::Locate(std::string_view path) {
  const fs::path relative = fs::path(path).lexically_normal();
  // Normalising comes first: "art/../../x" becomes "../x" and is refused, while "art/../x" becomes
  // "x" and is looked up. The test for an empty path must precede the look at its first part,
  // which an empty path lacks.
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  for (const fs::path& mount : mounts) {
    if (Files::Exists(mount / relative)) return mount / relative;
  }
  return std::nullopt;
}

std::vector<std::string> Content::List(std::string_view folder) {
  std::set<std::string> paths;
  for (const fs::path& mount : mounts) {
    // With an error code, the iterator of a folder that this mount lacks is simply at its end, so
    // the other mounts still count.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(mount / folder, absent)) {
      // Relative to the mount, not to `folder`, so that a result can be passed straight to
      // `ReadFile`. The set keeps one entry for a file that several mounts have.
      if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(mount));
    }
  }
  return {paths.begin(), paths.end()};
}

std::uintmax_t Content::MaxBytes(std::string_view path) {
  // The extension keeps its dot, as in the table: "art/kit/panel.svg" gives ".svg" and so 8 MB.
  const std::string extension = fs::path(path).extension();
  for (const auto& [kind, bytes] : kMaxBytesOfKind) {
    if (extension == kind) return bytes;
  }
  return kMaxOtherBytes;
}

void Content::RefuseTooLarge(std::string_view path) {
  throw DataError(Format("{}: holds more than the {} MB that a file of its kind may", path,
                         MaxBytes(path) / kMegabyte));
}

std::string Content::ReadFile(std::string_view path) {
  const std::optional<fs::path> file = Locate(path);
  if (!file) throw DataError(Format("{}: there is no such file in the content pack", path));
  try {
    return Files::Read(*file, MaxBytes(path));
  } catch (const FileTooLarge&) {
    // Only this case names the limit. Other file errors keep their text but change type, so that
    // callers need to catch just `DataError`.
    RefuseTooLarge(path);
  } catch (const FileError& error) {
    throw DataError(error.what());
  }
}

Json Content::ReadJson(std::string_view path) { return ParseJson(ReadFile(path), path); }

const ProjectFile& Content::Project() {
  // Read at the first call and kept. If the read throws, nothing is kept and the next call tries
  // again.
  static const ProjectFile project = [] {
    constexpr const char* kPath = "project.json";
    ProjectFile file;
    Reader reader(kPath, Reader::Mode::Content);
    TypeOf<ProjectFile>().Read(&file, ReadJson(kPath), reader);
    return file;
  }();
  return project;
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view name, const TypeInfo& type) {
  const std::string path = ResourcePath(name);
  if (ResourceType(path).value_or("").empty()) return nullptr;
  // Asks for any kind of asset and compares the type afterwards, so that a resource of another
  // type gives none without a message.
  const std::shared_ptr<Asset> asset = Content::LoadAsset(path, TypeOf<Asset>());
  return asset && type.IsInstance(*asset) ? asset : nullptr;
}

Ref<SceneObject> Resources::LoadTemplate(std::string_view name) {
  const std::string path = ResourcePath(name);
  // An unset optional does not equal "", so an absent or unreadable file gives none here, as does
  // an asset with a type.
  return ResourceType(path) == "" ? Content::LoadTemplate(path) : nullptr;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  std::optional<std::string> text;
  for (const std::string& path : {ResourcePath(name, ".txt"), ResourcePath(name)}) {
    // The JSON file is tried when the text file is absent, and also when reading it failed.
    if (!text && Content::Locate(path)) Guarded([&] { text = Content::ReadFile(path); });
  }
  return text;
}

}  // namespace sandfin
