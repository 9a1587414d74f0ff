#include "framework/startup/initialization_queue.h"

#include <map>
#include <optional>
#include <set>

#include "engine/core/scope_exit.h"
#include "engine/scene/scenes.h"
#include "framework/startup/initialization_object.h"

namespace sandfin {
namespace {

using Item = Ref<IInitializable>;

// Shared by all runs, since the run of a new scene can overlap that of the last.
std::set<ObjectId> alreadyInitialized;
std::set<ObjectId> beingInitialized;

struct Pending {
  std::vector<Item> dependants;
  int inDegree = 0;
};
using Graph = std::map<ObjectId, Pending>;

const std::string& NameOf(Item item) { return item.As<Object>()->Name(); }

void AddEdges(Item item, const std::vector<Item>& found, Graph& graph) {
  for (const Item dependency : item->Dependencies()) {
    if (!dependency) {
      Log::Warning("[InitializationQueue] Skipping a null dependency for '{}'.", NameOf(item));
    } else if (graph.contains(dependency.Id())) {
      graph[dependency.Id()].dependants.push_back(item);
      ++graph[item.Id()].inDegree;
    } else if (std::ranges::find(found, dependency) == found.end()) {
      Log::Warning("[InitializationQueue] Missing dependency '{}' for '{}'. Skipping.",
                   NameOf(dependency), NameOf(item));
    }
  }
}

/// The unfinished items, each after its dependencies; none when those form a cycle.
std::optional<std::vector<Item>> SortPending(const std::vector<Item>& found) {
  std::vector<Item> pending;
  Graph graph;
  for (const Item& item : found) {
    if (item->State() == InitializableState::Finished) alreadyInitialized.insert(item.Id());
    if (alreadyInitialized.contains(item.Id())) continue;
    pending.push_back(item);
    graph[item.Id()] = {};
  }
  for (const Item& item : pending) AddEdges(item, found, graph);

  std::vector<Item> sorted;
  for (const Item& item : pending) {
    if (graph[item.Id()].inDegree == 0) sorted.push_back(item);
  }
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    for (const Item& dependant : graph[sorted[i].Id()].dependants) {
      if (--graph[dependant.Id()].inDegree == 0) sorted.push_back(dependant);
    }
  }
  if (sorted.size() < pending.size()) return std::nullopt;
  return sorted;
}

Task<> RunItem(Item item) {
  const ObjectId id = item.Id();
  co_await WaitWhile([&] { return item && beingInitialized.contains(id); });
  if (!item || alreadyInitialized.contains(id)) co_return;

  beingInitialized.insert(id);
  const ScopeExit release([id] { beingInitialized.erase(id); });
  const std::string name = NameOf(item);
  item->State(InitializableState::Initialising);
  // Neither an item that was destroyed at its work nor one that failed holds up the others, and
  // whatever waits for a failed item to finish goes on without it.
  try {
    co_await item->Initialize();
  } catch (const Cancelled&) {
    if (item) throw;
  } catch (const std::exception& error) {
    Log::Error("[InitializationQueue] '{}' failed to initialise: {}", name, error.what());
  }
  if (item) item->State(InitializableState::Finished);
  alreadyInitialized.insert(id);
}

void CreateQueueIfNeeded() {
  if (!FindFirst<IInitializable>() || FindFirst<InitializationQueue>()) return;
  SceneObject::Create("InitializationQueue")->AddComponent<InitializationQueue>();
}

}  // namespace

Task<> InitializationQueue::RunInitialiseQueue() {
  const std::optional<std::vector<Item>> sorted = SortPending(FindAll<IInitializable>());
  if (!sorted) {
    Log::Error(
        "[InitializationQueue] A cycle was detected in the dependencies. Initialisation aborted.");
    co_return;
  }
  for (const Item& item : *sorted) co_await RunItem(item);
}

void InitialisationQueueCreator::SetupSceneListener() {
  Scenes::OnLoaded().Subscribe([](const std::string&, LoadSceneMode) { CreateQueueIfNeeded(); });
  CreateQueueIfNeeded();
}

}  // namespace sandfin
