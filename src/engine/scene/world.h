#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace sandfin {

/// The engine's own record of the live objects: it runs their hooks and carries out destruction.
class World {
 public:
  static World& Get();

  /// Runs the hooks that a change of activity calls for.
  static void RefreshComponents(const std::vector<Ref<Component>>& components);

  void Enlist(Component& component);
  void RunFirstFrameHooks();

  /// Runs a hook of every running component that has had its first frame.
  void RunHooks(void (Component::*hook)());

  /// Runs a hook of every component of an active object, enabled or not.
  static void Broadcast(void (Component::*hook)());

  void Doom(Ref<Object> target) { _doomed.push_back(target); }
  void DestroyDoomed();
  void DestroyScenes(bool includeKept);

  /// Moves the children of an inert tree into the world as roots, and then runs their hooks.
  static void Populate(SceneObject& tree);

  /// Frees an inert tree.
  static void Discard(SceneObject& tree) { tree.Free(); }

  std::vector<Ref<Transform>> roots;

 private:
  /// Destroys what `select` lists. Hooks may change that list, so it is asked again after them.
  static void DestroyAll(const std::function<std::vector<Ref<Object>>()>& select);

  std::vector<Ref<Component>> _running;
  std::vector<Ref<Object>> _doomed;
};

}  // namespace sandfin
