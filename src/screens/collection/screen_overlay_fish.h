#pragma once

#include "screens/pausing_overlay.h"

namespace sandfin {

class FishCollectionSlot;

/// The sticker album. Its slots look after themselves; before it shows, they take the stickers
/// that they will show.
class ScreenOverlayFish : public PausingOverlay<ScreenOverlayFish> {
 public:
  static void Describe(Type<ScreenOverlayFish>& type) {
    type.Base<ScreenBase>().Handler("OnBtnClose", &ScreenOverlayFish::OnBtnClose);
  }

  void OnBtnClose() { TryEndFlow(); }

 private:
  void OnRegisterScreen() override;
  void OnPrepareShow() override;

  std::vector<Ref<FishCollectionSlot>> _slots;
};

}  // namespace sandfin
