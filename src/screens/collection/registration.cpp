/*
 * Registers the sticker album's screen, its slots and their reward label as types the engine
 * knows.
 */
#include "screens/registration.h"

#include "screens/collection/fish_collection_slot.h"
#include "screens/collection/screen_overlay_fish.h"

namespace sandfin {

void RegisterCollection() {
  RegisterTypes<ScreenOverlayFish, FishCollectionSlot, FishCollectionMolluscsReward>();
}

}  // namespace sandfin
