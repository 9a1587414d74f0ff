#include "ui/registration.h"

#include "ui/buttons/tervane_button.h"
#include "ui/layout/nested_scroll_rect.h"
#include "ui/layout/tervane_grid_layout_group.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_loader.h"
#include "ui/screens/screen_tweeners.h"

namespace sandfin {

void RegisterUi() {
  RegisterTypes<ScreenBase, ScreenFacade, ScreenLoader, ScreenDownloader, ScreenFlowInit,
                BackButtonHandler>();
  RegisterTypes<TervaneGridLayoutGroup, NestedScrollRect>();
  RegisterTypes<ScreenAnimations, ScreenAnimator, ScreenAnimatorStateBehaviour>();
  RegisterTypes<TervaneButton, ButtonCanvasFader>();
}

}  // namespace sandfin
