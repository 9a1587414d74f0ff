#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/scene_object.h"

namespace sandfin {

/// Shared data that is in no scene: a data record, a texture, a sound. Unlike scene objects, assets
/// are held by `std::shared_ptr` and live as long as something uses them.
class Asset : public Object {
 public:
  /// The pixel, vertex or sample format, for reports.
  virtual std::string FormatName() const { return {}; }
};

/// The pack's "project.json".
struct ProjectFile {
  static void Describe(Type<ProjectFile>& type);

  std::string startScene;
  std::vector<std::string> layers = {"Default"};
};

/// The files of the content pack, and the assets and templates made from them. A path is relative
/// to the pack, as "art/kit/panel.svg". See docs/content.md for the formats.
namespace Content {

/// The most objects that may stand inside each other in a tree read from files: a scene, a
/// template with the templates that it copies, a model. Whatever walks a tree by recursion stays
/// well within its stack; the pack's deepest trees are under ten objects deep.
inline constexpr int kMaxTreeDepth = 64;

/// The most files that may be read each inside the read of another, as a template is within the
/// file that copies it, or an asset within the one that names it.
inline constexpr int kMaxNestedReads = 32;

/// Adds a folder whose files take precedence over those mounted before.
void Mount(const std::filesystem::path& folder);
void Unmount(const std::filesystem::path& folder);

/// Where the file is on disk. A path that leaves the pack finds nothing.
std::optional<std::filesystem::path> Locate(std::string_view path);

/// The paths of all files below a folder of the pack, sorted.
std::vector<std::string> List(std::string_view folder = {});

/// The most bytes that a file of the pack may hold, by its kind.
std::uintmax_t MaxBytes(std::string_view path);

/// Throws `DataError` for a file that holds more than `MaxBytes`.
[[noreturn]] void RefuseTooLarge(std::string_view path);

/// These throw `DataError`. A file is read whole, up to `MaxBytes`.
std::string ReadFile(std::string_view path);
Json ReadJson(std::string_view path);
const ProjectFile& Project();

/// Makes an asset of a file that is not JSON. The path may end in "#" and the name of a part of the
/// file. Throws `DataError` for a bad file, unless it logs the error and gives a placeholder.
using AssetLoader = std::function<std::shared_ptr<Asset>(const std::string& path)>;
void RegisterLoader(const TypeInfo& type, AssetLoader loader);

/// Lets files with this extension serve as templates, by describing them as a tree of objects.
void RegisterTreeImporter(std::string extension, std::function<Json(const std::string&)> importer);

/// The asset or template of a file, loaded once. These throw `DataError`.
std::shared_ptr<Asset> RequireAsset(const std::string& path, const TypeInfo& type);
Ref<SceneObject> RequireTemplate(const std::string& path);

/// A new inert tree of the file, which the caller must discard or put in a scene.
Ref<SceneObject> BuildTree(const std::string& path, bool isScene);
bool IsTreeFile(std::string_view path);

/// The templates that a tree file names, and those that they name in turn, that are not loaded:
/// each comes after those that it names, so that loading them in this order reads one file at a
/// time, and building the tree afterwards reads none of them. A file that cannot be read is left
/// for its load to report.
std::vector<std::string> TemplatesToRead(const std::string& path);

/// Loads a template ahead of a build that needs it. A problem is left for that build to report.
void ReadAhead(const std::string& path);

/// As the `Require` functions, but a problem is logged and gives none.
std::shared_ptr<Asset> LoadAsset(const std::string& path, const TypeInfo& type);
Ref<SceneObject> LoadTemplate(const std::string& path);

template <std::derived_from<Asset> T>
std::shared_ptr<T> Load(const std::string& path) {
  return std::static_pointer_cast<T>(LoadAsset(path, TypeOf<T>()));
}

/// A new asset with the described fields of this one.
std::shared_ptr<Asset> CopyAsset(Asset& original);

/// Lists the templates, or objects in them, that code keeps beyond a call other than in described
/// fields, which the content loader sees by itself.
using TemplateHolder = std::function<std::vector<Ref<Object>>()>;
void AddTemplateHolder(TemplateHolder holder);

/// Forgets the loaded assets that nothing else holds, and the templates that no live object, asset,
/// template holder or other kept template refers to. A forgotten template is read again when it is
/// asked for.
void UnloadUnusedAssets();
void UnloadEverything();

}  // namespace Content

/// What code finds by name, in the pack's "resources" folder. An absent resource, or one of another
/// type, gives none without a message.
namespace Resources {

std::shared_ptr<Asset> LoadAsset(std::string_view name, const TypeInfo& type);
Ref<SceneObject> LoadTemplate(std::string_view name);

/// The text of NAME.txt, else of NAME.json.
std::optional<std::string> LoadText(std::string_view name);

/// An asset, or for a component type that component of a template's root.
template <class T>
auto Load(std::string_view name) {
  if constexpr (std::derived_from<T, Asset>) {
    return std::static_pointer_cast<T>(LoadAsset(name, TypeOf<T>()));
  } else {
    const Ref<SceneObject> root = LoadTemplate(name);
    return root ? root->GetComponent<T>() : nullptr;
  }
}

}  // namespace Resources
}  // namespace sandfin
