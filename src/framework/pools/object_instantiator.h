#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// Whatever makes and destroys instances for a spawner.
class IObjectInstantiator {
 public:
  virtual ~IObjectInstantiator() = default;
  virtual Ref<SceneObject> CreateInstance() = 0;
  virtual void DestroyInstance(Ref<SceneObject> instance) = 0;

  /// Whether it may hand out an instance that is still in use.
  virtual bool _pCanReuseInstances() const = 0;
};

}  // namespace sandfin
