/*
 * Copies a pickup template onto the horizontal plane through the origin, dropping the spawner's
 * own height: from (3, 7, 2) the copy lands at (3, 0, 2).
 */
#include "game/pickups/pickup_spawner.h"

namespace sandfin {

void PickupSpawner::Describe(Type<PickupSpawner>& type) {
  type.Field("_forceUse", &PickupSpawner::_forceUse)
      .Field("_pickupType", &PickupSpawner::_pickupType);
}

Ref<SceneObject> PickupSpawner::Spawn(Ref<SceneObject> pickupTemplate) const {
  if (!pickupTemplate) return nullptr;
  return Instantiate(pickupTemplate, {.position = ProjectOnPlane(GetTransform().Position(), kUp),
                                      .rotation = kNoRotation});
}

}  // namespace sandfin
