#pragma once

#include "screens/pausing_overlay.h"

namespace sandfin {

/// The sticker album. The slots in its layout look after themselves.
class ScreenOverlayFish : public PausingOverlay<ScreenOverlayFish> {
 public:
  static void Describe(Type<ScreenOverlayFish>& type) {
    type.Base<ScreenBase>().Handler("OnBtnClose", &ScreenOverlayFish::OnBtnClose);
  }

  void OnBtnClose() { TryEndFlow(); }
};

}  // namespace sandfin
