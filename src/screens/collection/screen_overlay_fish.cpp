/*
 * Gathers the album's slots when the screen registers, and has them set their sticker sprites
 * before each showing.
 */
#include "screens/collection/screen_overlay_fish.h"

#include "screens/collection/fish_collection_slot.h"

namespace sandfin {

void ScreenOverlayFish::OnRegisterScreen() {
  PausingOverlay::OnRegisterScreen();
  // Inactive slots are included, or their stickers would not be prepared.
  _slots = GetComponentsInChildren<FishCollectionSlot>(/*includeInactive=*/true);
}

void ScreenOverlayFish::OnPrepareShow() {
  PausingOverlay::OnPrepareShow();
  for (const Ref<FishCollectionSlot>& slot : _slots) slot->ShowSticker();
}

}  // namespace sandfin
