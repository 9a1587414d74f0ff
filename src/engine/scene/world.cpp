/*
 * Keeps a list of running components, calls their hooks, and frees objects in stages. Enlist feeds
 * _running; RunFirstFrameHooks drops what has stopped and gives newcomers their first frame, and
 * RunHooks passes over whatever has not had it. Doomed objects and whole scenes both go through
 * DestroyAll, which runs destruction hooks before it frees anything. Populate turns the children
 * of an inert tree into roots.
 */
#include "engine/scene/world.h"

namespace sandfin {
namespace {

std::vector<Ref<Component>> ComponentsOf(const std::vector<Ref<Object>>& targets) {
  std::vector<Ref<Component>> components;
  for (const Ref<Object>& target : targets) {
    if (const auto object = target.As<SceneObject>()) {
      const auto inTree = object->GetComponentsInChildren<Component>(true);
      components.insert(components.end(), inTree.begin(), inTree.end());
    } else if (const auto component = target.As<Component>()) {
      components.push_back(component);
    }
  }
  return components;
}

}  // namespace

World& World::Get() {
  static World world;
  return world;
}

void World::RefreshComponents(const std::vector<Ref<Component>>& components) {
  for (const Ref<Component>& component : components) {
    if (component) component->Refresh();
  }
}

void World::Enlist(Component& component) {
  // Transforms are half of all components, and have no frame hooks.
  if (&component == &component.GetTransform()) return;
  // The flag keeps a component from being listed twice, however often it is enlisted.
  if (!std::exchange(component._isListed, true)) _running.emplace_back(component);
}

void World::RunFirstFrameHooks() {
  // Hooks may enlist more components, which get their turn in the same pass.
  std::size_t kept = 0;
  // A hook may append to _running and so move its storage, hence the index and the size read
  // afresh each time. Entries that stay are shifted down to `kept`, which never passes `i`.
  for (std::size_t i = 0; i < _running.size(); ++i) {
    Component* component = _running[i].Get();
    if (!component) continue;
    // Clearing the flag of a stopped component lets a later Enlist add it again.
    component->_isListed = component->_isRunning;
    if (!component->_isListed) continue;
    _running[kept++] = _running[i];
    if (!std::exchange(component->_hadFirstFrame, true)) {
      component->RunHook(&Component::OnFirstFrame);
    }
  }
  _running.resize(kept);
}

void World::RunHooks(void (Component::*hook)()) {
  // What a hook enlists during this pass lies beyond `count` and waits for its first frame.
  const std::size_t count = _running.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = _running[i].Get();
    if (component && component->_isRunning && component->_hadFirstFrame) component->RunHook(hook);
  }
}

void World::Broadcast(void (Component::*hook)()) {
  for (const Ref<Component>& component : FindAll<Component>()) {
    if (component && component->_isCreated) component->RunHook(hook);
  }
}

void World::DestroyDoomed() {
  // Destruction hooks may doom more objects, so this repeats until no reference leads to a live
  // one.
  while (!_doomed.empty()) {
    DestroyAll([this] { return _doomed; });
    std::erase_if(_doomed, [](const Ref<Object>& target) {
      return !target.As<SceneObject>() && !target.As<Component>();
    });
  }
}

void World::DestroyScenes(bool includeKept) {
  DestroyAll([includeKept] {
    std::vector<Ref<Object>> targets;
    for (const Ref<SceneObject>& root : RootObjects()) {
      if (includeKept || !root->IsKeptAcrossScenes()) targets.emplace_back(root);
    }
    return targets;
  });
}

void World::DestroyAll(const std::function<std::vector<Ref<Object>>()>& select) {
  std::vector<Ref<Component>> told;
  // Hooks may add components to the selection, so it is walked until a pass finds none that is not
  // yet dying. This relies on RunDestructionHooks leaving _isDying set; otherwise the loop would
  // not end.
  for (bool isSettled = false; !isSettled;) {
    isSettled = true;
    for (const Ref<Component>& component : ComponentsOf(select())) {
      if (component->_isDying) continue;
      isSettled = false;
      told.push_back(component);
      component->RunDestructionHooks();
    }
  }

  for (const Ref<Object>& target : select()) {
    if (const auto object = target.As<SceneObject>()) {
      object->Free();
    } else if (const auto component = target.As<Component>()) {
      component->Owner().RemoveComponent(*component);
    }
  }

  // What a hook moved out of a dying tree lives on, and is created anew.
  for (const Ref<Component>& survivor : told) {
    if (survivor) survivor->_isDying = false;
  }
  RefreshComponents(told);
}

void World::Populate(SceneObject& tree) {
  const std::vector<Ref<Transform>> newRoots = tree.GetTransform().Children();
  std::vector<Ref<Component>> components;
  for (const Ref<Transform>& root : newRoots) {
    root->Owner().PlaceInScene(nullptr);
    root->Owner().UpdateActivity(components);
  }
  // The roots must have left the tree before it is freed, and hooks run last, when the whole tree
  // is in place.
  tree.Free();
  RefreshComponents(components);
}

}  // namespace sandfin
