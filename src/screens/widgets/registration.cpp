/*
 * Registers the widgets' types, including `ProjectGridLayoutGroup`, `SettingsButton` and
 * `ScreenOverlayLetterReminder`, which add no members of their own and matter only as distinct
 * types; a new widget belongs in one of these lists too.
 */
#include "screens/registration.h"

#include "screens/widgets/decorations.h"
#include "screens/widgets/localised_rich_text_binder.h"
#include "screens/widgets/ocean_scroller.h"
#include "screens/widgets/project_controls.h"
#include "screens/widgets/screen_animation.h"
#include "screens/widgets/text_copies.h"

namespace sandfin {

void RegisterWidgets() {
  RegisterTypes<GyroRotator, OceanScroller, Wave, UITrawler, WorldSpaceUI, UIOneShotEffect>();
  RegisterTypes<LocalisedRichTextBinder, RichTextDropShadow, TextOutlineGenerator>();
  RegisterTypes<ProjectGridLayoutGroup, ProjectScrollRect, ProjectToggle, ScreenAnimation,
                SettingsButton, ScreenOverlayLetterReminder>();
}

}  // namespace sandfin
