#pragma once

#include <any>

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/scene/transform.h"

namespace sandfin {

/// A named thing in a scene: a transform, a tag, a layer and components. It lives until it is
/// destroyed or its scene is unloaded.
class SceneObject final : public Object {
 public:
  static void Describe(Type<SceneObject>& type);

  /// A new active object, under the parent or at the root of the current scene.
  template <std::derived_from<Transform> TransformType = Transform>
  static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = nullptr) {
    const Ref<SceneObject> object = CreateInert(std::move(name), TypeOf<TransformType>(), nullptr);
    object->EnterScene(parent);
    return object;
  }

  Transform& GetTransform() const { return *_transform; }

  /// The object's own flag.
  bool IsActiveSelf() const { return _isActiveSelf; }

  /// Whether it is in a scene, with its own flag and those of all its ancestors set.
  bool IsActive() const { return _isActive; }

  /// Runs the hooks of the whole subtree before it returns.
  void SetActive(bool active);

  /// Whether it belongs to a template, which is in no scene and runs no hooks.
  bool IsTemplate() const { return RootHome() == Home::Template; }
  bool IsKeptAcrossScenes() const { return RootHome() == Home::Kept; }

  /// Lets the tree that holds this object survive scene loads.
  void KeepAcrossScenes();

  /// On an active object the component's creation hook runs at once.
  template <std::derived_from<Component> T>
  Ref<T> AddComponent() {
    return AddComponent(TypeOf<T>()).template As<T>();
  }
  Ref<Component> AddComponent(const TypeInfo& type);

  /// In the order they were added, the transform first.
  std::vector<Ref<Component>> Components() const { return GetComponents<Component>(); }

  /// The same without a copy, for a walk that must not allocate. None of them is null.
  std::size_t ComponentCount() const { return _components.size(); }
  Component& ComponentAt(std::size_t index) const { return *_components[index]; }

  /// The first component that is a `T`, which may be an interface.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  /// Searches this object, active or not, and then its descendants, depth first.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    Visit(includeInactive, [&](const SceneObject& object) { object.Collect(found); });
    return found;
  }

  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    Ref<T> found;
    Visit(includeInactive, [&](const SceneObject& object) {
      if (!found) found = object.GetComponent<T>();
    });
    return found;
  }

  /// Searches this object and then its ancestors, active or not.
  template <class T>
  Ref<T> GetComponentInParent() const {
    if (const Ref<T> found = GetComponent<T>()) return found;
    const Ref<Transform> parent = _transform->Parent();
    return parent ? parent->GetComponentInParent<T>() : nullptr;
  }

  /// Calls back for this object and its descendants, depth first, leaving out subtrees that are
  /// switched off unless told otherwise. The callback must not change the tree.
  void Visit(bool includeInactive, const std::function<void(SceneObject&)>& visit) const;

  /// Tells each component that is a `T`, while the object stays active; logs what that throws.
  template <class T = Component>
  void Notify(const auto& tell) const {
    for (const Ref<T>& component : GetComponents<T>()) {
      if (component && _isActive) Guarded([&] { tell(*component); });
    }
  }

  /// Calls the handler of this name on every component that has one; false when none has.
  bool SendMessage(std::string_view handler, const std::any& argument = {}) const;

  std::string tag = "Untagged";
  int layer = 0;

 private:
  friend class Transform;
  friend class TreeReader;
  friend class World;
  friend Ref<SceneObject> Instantiate(Ref<SceneObject>, const struct Placement&);

  /// Where a tree lives. Only its root's value counts.
  enum class Home { Template, Scene, Kept };

  SceneObject() = default;

  /// An object that is in no scene yet, so that it can be filled in before any hook runs.
  static Ref<SceneObject> CreateInert(std::string name, const TypeInfo& transformType,
                                      Ref<Transform> inertParent);
  Ref<SceneObject> CopyInert(Ref<Transform> inertParent) const;
  Ref<SceneObject> CopyStructure(Ref<Transform> inertParent, CopyMap& copies) const;
  void PlaceInScene(Ref<Transform> parent);
  void EnterScene(Ref<Transform> parent);

  Home RootHome() const { return _transform->Root().Owner()._home; }
  void RefreshActivity();
  void UpdateActivity(std::vector<Ref<Component>>& changed);
  void RemoveComponent(Component& component);

  /// Frees the subtree without running any hook.
  void Free();

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  std::shared_ptr<SceneObject> _self;  ///< An object owns itself until it is freed.
  std::vector<std::shared_ptr<Component>> _components;
  Ref<Transform> _transform;
  Home _home = Home::Template;
  bool _isActiveSelf = true;
  bool _isActive = false;
};

/// Where a copy goes. Without a position or a rotation it keeps the original's local one.
struct Placement {
  Ref<Transform> parent;
  std::optional<Vec3> position;  ///< In the world.
  std::optional<Quat> rotation;  ///< In the world.
};

/// Copies a template or a live object with its subtree and described fields. References into the
/// subtree lead to the copies. The name gains "(Clone)". An active copy runs its hooks at once.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {});

/// Copies the component's object, and gives that component's copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
  const auto originals = original->Owner().template GetComponents<T>();
  const auto index = std::ranges::find(originals, original) - originals.begin();
  return Instantiate(original->Owner(), placement)->template GetComponents<T>()[index];
}

/// Destroys a scene object with its subtree, or one component, at the end of the frame.
void Destroy(Ref<Object> target);

/// The objects without a parent, kept ones included, in a stable order.
std::vector<Ref<SceneObject>> RootObjects();

/// The components of the loaded scenes that are a `T`, depth first.
template <class T>
std::vector<Ref<T>> FindAll(bool includeInactive = false) {
  std::vector<Ref<T>> found;
  for (const Ref<SceneObject>& root : RootObjects()) {
    if (!includeInactive && !root->IsActive()) continue;
    const std::vector<Ref<T>> inTree = root->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), inTree.begin(), inTree.end());
  }
  return found;
}

template <class T>
Ref<T> FindFirst(bool includeInactive = false) {
  const std::vector<Ref<T>> all = FindAll<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

/// The first active object whose path ends in these names, as "Title" or "Panel/Title".
Ref<SceneObject> FindObject(std::string_view path);

template <class T>
Ref<T> Component::GetComponent() const {
  return Owner().GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return Owner().GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return Owner().GetComponentsInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
  return Owner().GetComponentInParent<T>();
}

}  // namespace sandfin
