#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace sandfin {

/// When created in low fidelity, disables the listed components, or with none its whole object.
class DeactivateOnLowFidelity : public Component {
 public:
  static void Describe(Type<DeactivateOnLowFidelity>& type);

 private:
  void OnCreate() override;

  std::vector<Ref<Component>> _components;
};

/// When created in low fidelity, shows a cheaper object in place of the normal one.
class SwapObjectOnLowFidelity : public Component {
 public:
  static void Describe(Type<SwapObjectOnLowFidelity>& type);

 private:
  void OnCreate() override;

  Ref<SceneObject> originalGO;
  Ref<SceneObject> lowFiGO;
};

}  // namespace sandfin
