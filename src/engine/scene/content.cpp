#include "engine/scene/content.h"

#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/json.h"
#include "engine/platform/device.h"
#include "engine/scene/tree_reader.h"
#include "engine/scene/world.h"

namespace sandfin::Content {
namespace {

/// A template tree, and the file that it was read from.
struct CachedTemplate {
  Ref<SceneObject> root;
  std::optional<std::filesystem::path> file;
};

/// A JSON file says its own type, so its key has none; another file may serve as several types.
using AssetKey = std::pair<std::string, const TypeInfo*>;

std::map<const TypeInfo*, AssetLoader> loaders;
std::map<std::string, std::function<Json(const std::string&)>> importers;
std::map<AssetKey, std::shared_ptr<Asset>> assets;
std::map<std::string, CachedTemplate> templates;
std::vector<TemplateHolder> templateHolders;
std::set<std::string> filesBeingRead;

std::string Stem(const std::string& path) { return std::filesystem::path(path).stem(); }

std::string Extension(std::string_view path) { return std::filesystem::path(path).extension(); }

/// Files may refer to each other in a ring, but not be made of each other.
auto MarkAsBeingRead(const std::string& path) {
  if (filesBeingRead.size() >= kMaxNestedReads) {
    throw DataError(
        Format("{}: is read within {} other files, more than may be", path, filesBeingRead.size()));
  }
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

/// Whether values of the type may hold a reference to an object, in their records and collections.
bool MayRefer(const ValueType& type) {
  static std::unordered_map<const ValueType*, bool> known;
  if (const auto found = known.find(&type); found != known.end()) return found->second;
  // A record may contain itself; until it is known, it counts as one that may refer.
  known[&type] = true;
  bool mayRefer = !!dynamic_cast<const detail::ReferenceType*>(&type) ||
                  !!dynamic_cast<const detail::MapType*>(&type);
  if (const auto* list = dynamic_cast<const detail::ListType*>(&type)) {
    mayRefer = MayRefer(list->Element());
  } else if (const auto* record = dynamic_cast<const TypeInfo*>(&type)) {
    mayRefer = std::ranges::any_of(record->Fields(),
                                   [](const FieldInfo& field) { return MayRefer(field.type()); });
  }
  return known[&type] = mayRefer;
}

/// The fields of a record that may hold a reference.
const std::vector<const FieldInfo*>& ReferringFields(const TypeInfo& record) {
  static std::unordered_map<const TypeInfo*, std::vector<const FieldInfo*>> known;
  const auto [entry, isNew] = known.try_emplace(&record);
  if (isNew) {
    for (const FieldInfo& field : record.Fields()) {
      if (MayRefer(field.type())) entry->second.push_back(&field);
    }
  }
  return entry->second;
}

/// Calls back for each object that a described value refers to, in its records and collections.
void VisitReferences(const ValueType& type, void* value,
                     const std::function<void(Object&)>& visit) {
  if (Object* target = type.Target(value)) return visit(*target);
  if (const auto* record = dynamic_cast<const TypeInfo*>(&type)) {
    for (const FieldInfo* field : ReferringFields(*record)) {
      VisitReferences(field->type(), field->locate(value), visit);
    }
  } else if (MayRefer(type)) {
    for (const ValuePart& part : type.Parts(value)) VisitReferences(*part.type, part.value, visit);
  }
}

/// The cached templates that a live object, an asset, code or another needed template refers to.
/// An object that is in no cached template counts as live.
std::set<const SceneObject*> NeededTemplates() {
  std::unordered_map<const Object*, const SceneObject*> rootOf;
  for (const auto& [path, cached] : templates) {
    const SceneObject* root = cached.root.Get();
    if (!root) continue;
    root->Visit(true, [&](SceneObject& object) {
      rootOf[&object] = root;
      for (const Ref<Component>& component : object.Components()) rootOf[component.Get()] = root;
    });
  }
  const auto cachedRootOf = [&](const Object& object) -> const SceneObject* {
    const auto found = rootOf.find(&object);
    return found == rootOf.end() ? nullptr : found->second;
  };

  std::set<const SceneObject*> needed;
  std::multimap<const SceneObject*, const SceneObject*> refersTo;
  for (const Ref<Object>& object : AllObjects()) {
    const TypeInfo& type = object->GetType();
    if (ReferringFields(type).empty()) continue;
    const SceneObject* holder = cachedRootOf(*object);
    VisitReferences(type, RecordOf(*object), [&](Object& target) {
      const SceneObject* root = cachedRootOf(target);
      if (!root || root == holder) return;
      if (holder) {
        refersTo.emplace(holder, root);
      } else {
        needed.insert(root);
      }
    });
  }
  for (const TemplateHolder& holder : templateHolders) {
    for (const Ref<Object>& object : holder()) {
      if (const SceneObject* root = object ? cachedRootOf(*object) : nullptr) needed.insert(root);
    }
  }

  std::vector<const SceneObject*> toFollow(needed.begin(), needed.end());
  while (!toFollow.empty()) {
    const auto [begin, end] = refersTo.equal_range(toFollow.back());
    toFollow.pop_back();
    for (auto edge = begin; edge != end; ++edge) {
      if (needed.insert(edge->second).second) toFollow.push_back(edge->second);
    }
  }
  return needed;
}

/// Lets go of the templates that nothing needs and that can be read again as they were; gives how
/// many went.
std::size_t UnloadUnusedTemplates() {
  const std::set<const SceneObject*> needed = NeededTemplates();
  return std::erase_if(templates, [&](const auto& entry) {
    const CachedTemplate& cached = entry.second;
    if (!cached.root) return true;
    if (needed.contains(cached.root.Get()) || Locate(entry.first) != cached.file) return false;
    World::Discard(*cached.root);
    return true;
  });
}

/// Gives how many went. Letting go of one asset may leave those that it held unused.
std::size_t UnloadAssetsThatNothingHolds() {
  std::size_t count = 0;
  while (const std::size_t unused = std::erase_if(
             assets, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    count += unused;
  }
  return count;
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
  CachedTemplate& cached = templates[path];
  if (cached.root) return cached.root;
  cached.file = Locate(path);
  return ReadTree(path, false, cached.root);
}

Ref<SceneObject> BuildTree(const std::string& path, bool isScene) {
  Ref<SceneObject> root;
  return ReadTree(path, isScene, root);
}

std::vector<std::string> TemplatesToRead(const std::string& path) {
  std::vector<std::string> order;
  std::set<std::string> seen = {path};
  // A chain deeper than a read may go is left for the load to refuse.
  const std::function<void(const std::string&, int)> visit = [&](const std::string& file,
                                                                 int depth) {
    // What an importer makes of a file names no template.
    if (importers.contains(Extension(file)) || depth >= kMaxNestedReads) return;
    Json json;
    try {
      json = ReadJson(file);
    } catch (const DataError&) {
      return;
    }
    for (const std::string& named : TreeReader::NamedTemplates(json)) {
      const auto cached = templates.find(named);
      if (cached != templates.end() && cached->second.root) continue;
      if (!seen.insert(named).second) continue;
      visit(named, depth + 1);
      order.push_back(named);
    }
  };
  visit(path, 0);
  return order;
}

void ReadAhead(const std::string& path) {
  try {
    RequireTemplate(path);
  } catch (const DataError&) {
  }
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

void AddTemplateHolder(TemplateHolder holder) { templateHolders.push_back(std::move(holder)); }

void UnloadUnusedAssets() {
  UnloadAssetsThatNothingHolds();
  // Then the templates, and the assets that only they held. A template that only such an asset
  // referred to goes at the next call.
  if (UnloadUnusedTemplates() > 0) UnloadAssetsThatNothingHolds();
  ReturnFreeMemory();
}

void UnloadEverything() {
  for (const auto& [path, cached] : std::exchange(templates, {})) {
    if (cached.root) World::Discard(*cached.root);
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
