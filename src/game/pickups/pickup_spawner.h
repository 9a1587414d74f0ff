#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/global_defines.h"

namespace sandfin {

/// A place where the level's set-up may put a pickup.
class PickupSpawner : public Component {
 public:
  static void Describe(Type<PickupSpawner>& type);

  /// A forced place is served first, and only with its own type.
  bool _pForceUse() const { return _forceUse; }
  ePickupType _pPickupType() const { return _pickupType; }

  /// Puts a copy on the seabed here; none without a template.
  Ref<SceneObject> Spawn(Ref<SceneObject> pickupTemplate) const;

 private:
  bool _forceUse = false;
  ePickupType _pickupType = ePickupType::NULL_;
};

}  // namespace sandfin
