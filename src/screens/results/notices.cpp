/*
 * Binds two notices to content: one has no handlers of its own, the other closes by its button.
 */
#include "screens/results/notices.h"

namespace sandfin {

void ScreenOverlayOutOfTime::Describe(Type<ScreenOverlayOutOfTime>& type) {
  type.Base<ScreenBase>();
}

void ScreenOverlayPindrel::Describe(Type<ScreenOverlayPindrel>& type) {
  type.Base<ScreenBase>().Handler("OnBtnClose", &ScreenOverlayPindrel::OnBtnClose);
}

}  // namespace sandfin
