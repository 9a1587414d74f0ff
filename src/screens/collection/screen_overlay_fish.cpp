#include "screens/collection/screen_overlay_fish.h"

#include "screens/collection/fish_collection_slot.h"

namespace sandfin {

void ScreenOverlayFish::OnRegisterScreen() {
  PausingOverlay::OnRegisterScreen();
  _slots = GetComponentsInChildren<FishCollectionSlot>(/*includeInactive=*/true);
}

bool ScreenOverlayFish::PreparePictures() {
  // The slots show the stickers that their catches earn from the show on.
  if (!_pIsShowing()) {
    for (const Ref<FishCollectionSlot>& slot : _slots) slot->ShowSticker();
  }
  return PausingOverlay::PreparePictures();
}

}  // namespace sandfin
