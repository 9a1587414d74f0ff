#include "engine/scene/content.h"

#include <map>
#include <set>

#include "engine/core/json.h"
#include "engine/platform/device.h"
#include "engine/scene/tree_reader.h"
#include "engine/scene/world.h"

namespace sandfin::Content {
namespace {

/// A JSON file says its own type, so its key has none; another file may serve as several types.
using AssetKey = std::pair<std::string, const TypeInfo*>;

std::map<const TypeInfo*, AssetLoader> loaders;
std::map<std::string, std::function<Json(const std::string&)>> importers;
std::map<AssetKey, std::shared_ptr<Asset>> assets;
std::map<std::string, Ref<SceneObject>> templates;
std::set<std::string> filesBeingRead;

std::string Stem(const std::string& path) { return std::filesystem::path(path).stem(); }

std::string Extension(std::string_view path) { return std::filesystem::path(path).extension(); }

/// Files may refer to each other in a ring, but not be made of each other.
auto MarkAsBeingRead(const std::string& path) {
  if (!filesBeingRead.insert(path).second) throw DataError(path + ": is its own template");
  return ScopeExit([path] { filesBeingRead.erase(path); });
}

/// The asset is in the cache while its fields are read, so that what they load can refer back.
std::shared_ptr<Asset> LoadJsonAsset(const std::string& path, const TypeInfo& expected) {
  const auto mark = MarkAsBeingRead(path);
  const Json json = ReadJson(path);
  ContentReader reader(path);
  const std::shared_ptr<Asset> asset = reader.CreateAsset(json, expected);
  asset->SetName(Stem(path));
  assets[{path, nullptr}] = asset;
  try {
    reader.FillAsset(*asset, json);
  } catch (...) {
    assets.erase({path, nullptr});
    throw;
  }
  return asset;
}

std::shared_ptr<Asset> LoadOtherAsset(const std::string& path, const TypeInfo& type) {
  const auto loader = loaders.find(&type);
  if (loader == loaders.end()) throw DataError(Format("{}: is no {}", path, type.Name()));
  const std::shared_ptr<Asset> asset = loader->second(path);
  if (asset->Name().empty()) asset->SetName(Stem(path));
  return assets[{path, &type}] = asset;
}

Ref<SceneObject> ReadTree(const std::string& path, bool isScene, Ref<SceneObject>& root) {
  const auto mark = MarkAsBeingRead(path);
  const auto importer = importers.find(Extension(path));
  const Json json = importer == importers.end() ? ReadJson(path) : importer->second(path);
  TreeReader(path).Read(json, Stem(path), isScene, root);
  return root;
}

template <class Load>
auto OrLog(const Load& load) -> decltype(load()) {
  try {
    return load();
  } catch (const DataError& error) {
    Log::Error("[Content] {}", error.what());
    return nullptr;
  }
}

}  // namespace

void RegisterLoader(const TypeInfo& type, AssetLoader loader) {
  loaders[&type] = std::move(loader);
}

void RegisterTreeImporter(std::string extension, std::function<Json(const std::string&)> importer) {
  importers[std::move(extension)] = std::move(importer);
}

bool IsTreeFile(std::string_view path) {
  return path.ends_with(".json") || importers.contains(Extension(path));
}

std::shared_ptr<Asset> RequireAsset(const std::string& path, const TypeInfo& type) {
  const bool isJson = path.ends_with(".json");
  const auto cached = assets.find({path, isJson ? nullptr : &type});
  const std::shared_ptr<Asset> asset = cached != assets.end() ? cached->second
                                       : isJson               ? LoadJsonAsset(path, type)
                                                              : LoadOtherAsset(path, type);
  if (!type.IsInstance(*asset)) throw DataError(Format("{}: is no {}", path, type.Name()));
  return asset;
}

Ref<SceneObject> RequireTemplate(const std::string& path) {
  Ref<SceneObject>& root = templates[path];
  return root ? root : ReadTree(path, false, root);
}

Ref<SceneObject> BuildTree(const std::string& path, bool isScene) {
  Ref<SceneObject> root;
  return ReadTree(path, isScene, root);
}

std::shared_ptr<Asset> LoadAsset(const std::string& path, const TypeInfo& type) {
  return OrLog([&] { return RequireAsset(path, type); });
}

Ref<SceneObject> LoadTemplate(const std::string& path) {
  return OrLog([&] { return RequireTemplate(path); });
}

std::shared_ptr<Asset> CopyAsset(Asset& original) {
  const auto copy = std::static_pointer_cast<Asset>(original.GetType().Create());
  if (!copy) throw std::invalid_argument(original.ToString() + " cannot be copied.");
  original.GetType().Copy(RecordOf(*copy), RecordOf(original), {});
  copy->SetName(original.Name());
  copy->OnFieldsChanged();
  return copy;
}

void UnloadUnusedAssets() {
  // Letting go of one asset may leave those that it held unused.
  while (std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() == 1; })) {
  }
  ReturnFreeMemory();
}

void UnloadEverything() {
  for (const auto& [path, root] : std::exchange(templates, {})) {
    if (root) World::Discard(*root);
  }
  assets.clear();
}

}  // namespace sandfin::Content

namespace sandfin {

Ref<SceneObject> ContentReader::RequireWholeTemplate(const std::string& path) {
  if (Content::filesBeingRead.contains(path)) Fail(path + " is its own template");
  return Nested([&] { return Content::RequireTemplate(path); });
}

}  // namespace sandfin
