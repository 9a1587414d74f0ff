#include "engine/scene/scenes.h"

#include "engine/scene/content.h"
#include "engine/scene/world.h"

namespace sandfin::Scenes {
namespace {

struct Request {
  std::string name;
  LoadSceneMode mode;
  bool isClear = false;  ///< Of everything, with no scene to follow.
  TaskSource<bool> result;
};

std::vector<Request> pending;
std::string activeName;
double loadTime = 0;

/// No scene at all: what a clear asks for.
bool ClearWorld() {
  World::Get().DestroyScenes(/*includeKept=*/false);
  World::Get().DestroyDoomed();
  Content::UnloadUnusedAssets();
  return true;
}

/// The new tree is built before the old scene goes, so that a bad file loses nothing.
bool Carry(const Request& request) {
  if (request.isClear) return ClearWorld();
  Ref<SceneObject> tree;
  try {
    tree = Content::BuildTree(PathOf(request.name), /*isScene=*/true);
  } catch (const DataError& error) {
    Log::Error("[Content] {}", error.what());
    return false;
  }
  if (request.mode == LoadSceneMode::Single) {
    World::Get().DestroyScenes(/*includeKept=*/false);
    activeName = request.name;
    loadTime = Time::Now();
  }
  World::Populate(*tree);
  World::Get().DestroyDoomed();
  // The new scene holds all it uses by now, so what the old one alone used can go before a frame
  // of the new one is drawn.
  if (request.mode == LoadSceneMode::Single) Content::UnloadUnusedAssets();
  Guarded([&] { OnLoaded().Raise(request.name, request.mode); });
  return true;
}

}  // namespace

std::vector<std::string> All() {
  std::vector<std::string> names;
  for (const std::filesystem::path path : Content::List("scenes")) names.push_back(path.stem());
  return names;
}

bool Exists(std::string_view name) { return Content::Locate(PathOf(name)).has_value(); }

std::string PathOf(std::string_view name) { return Format("scenes/{}.json", name); }

Task<bool> Load(std::string name, LoadSceneMode mode) {
  return pending.emplace_back(std::move(name), mode).result.GetTask();
}

Task<bool> Clear() {
  return pending.emplace_back(std::string(), LoadSceneMode::Single, true).result.GetTask();
}

void RunPendingLoads() {
  for (const Request& request : std::exchange(pending, {}))
    request.result.SetResult(Carry(request));
}

const std::string& ActiveName() { return activeName; }

float TimeSinceLoad() { return static_cast<float>(Time::Now() - loadTime); }

Event<const std::string&, LoadSceneMode>& OnLoaded() {
  static Event<const std::string&, LoadSceneMode> event;
  return event;
}

}  // namespace sandfin::Scenes
