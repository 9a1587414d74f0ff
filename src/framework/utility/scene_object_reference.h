#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace sandfin {

/// Lets code find its object by a name from its creation on, also while that is inactive.
class SceneObjectReference : public Component {
 public:
  static void Describe(Type<SceneObjectReference>& type);

  static Ref<SceneObject> FindSceneObject(const std::string& name);

  /// The reference's own component if that is a `T`, else the first `T` on its object.
  template <class T>
  static Ref<T> FindComponent(const std::string& name) {
    const Ref<SceneObjectReference> reference = Find(name);
    if (!reference) return nullptr;
    const Ref<T> chosen = reference->_component.As<T>();
    return chosen ? chosen : reference->GetComponent<T>();
  }

 private:
  static Ref<SceneObjectReference> Find(const std::string& name);

  void OnCreate() override;
  void OnDestroy() override;

  std::string _nameOverride;
  Ref<Component> _component;
  std::string _registeredName;  ///< The object may be renamed later.
};

}  // namespace sandfin
