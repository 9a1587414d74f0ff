#include "engine/scene/scenes.h"

#include <deque>

#include "engine/scene/content.h"
#include "engine/scene/world.h"

namespace sandfin::Scenes {
namespace {

struct Request {
  std::string name;
  LoadSceneMode mode;
  bool isClear = false;  ///< Of everything, with no scene to follow.
  TaskSource<bool> result;
  /// The templates that the scene needs and that are still to be read, once they are known.
  std::optional<std::vector<std::string>> toRead;
};

std::deque<Request> pending;
std::string activeName;
double loadTime = 0;
/// Whether what only the scene before the last load used is still to go.
bool isUnloadDue = false;

/// No scene at all: what a clear asks for.
bool ClearWorld() {
  World::Get().DestroyScenes(/*includeKept=*/false);
  World::Get().DestroyDoomed();
  Content::UnloadUnusedAssets();
  return true;
}

/// Reads the templates that a scene needs, a few in each frame, so that the frame that builds the
/// scene reads none; gives whether it is built in this frame.
bool ReadAhead(Request& request, std::optional<double> budget, const Stopwatch& spent) {
  if (request.isClear || !budget) return true;
  if (!request.toRead) request.toRead = Content::TemplatesToRead(PathOf(request.name));
  std::vector<std::string>& toRead = *request.toRead;
  bool hasRead = false;
  while (!toRead.empty()) {
    if (hasRead && spent.Milliseconds() >= *budget) return false;
    Content::ReadAhead(toRead.front());
    toRead.erase(toRead.begin());
    hasRead = true;
  }
  return !hasRead;
}

/// The new tree is built before the old scene goes, so that a bad file loses nothing.
bool Carry(const Request& request, bool isSpread) {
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
  // of the new one is drawn. A load spread over frames leaves that walk of every object to the
  // next frame, which draws little of the new scene while a cover is up.
  if (request.mode == LoadSceneMode::Single) {
    isUnloadDue = isSpread;
    if (!isSpread) Content::UnloadUnusedAssets();
  }
  Guarded([&] { OnLoaded().Raise(request.name, request.mode); });
  return true;
}

void RunLoads(std::optional<double> budget) {
  const Stopwatch spent;
  if (std::exchange(isUnloadDue, false)) Content::UnloadUnusedAssets();
  // A load asked for while these are carried out waits for the next frame.
  for (std::size_t count = pending.size(); count > 0; --count) {
    if (!ReadAhead(pending.front(), budget, spent)) return;
    const Request request = std::move(pending.front());
    pending.pop_front();
    request.result.SetResult(Carry(request, budget.has_value()));
  }
}

}  // namespace

void RunPendingLoads() { RunLoads(readingBudget); }

void FinishPendingLoads() { RunLoads(std::nullopt); }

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

const std::string& ActiveName() { return activeName; }

float TimeSinceLoad() { return static_cast<float>(Time::Now() - loadTime); }

Event<const std::string&, LoadSceneMode>& OnLoaded() {
  static Event<const std::string&, LoadSceneMode> event;
  return event;
}

}  // namespace sandfin::Scenes
