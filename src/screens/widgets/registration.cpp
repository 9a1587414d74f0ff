#include "screens/registration.h"

#include "screens/widgets/localised_rich_text_binder.h"

namespace sandfin {

void RegisterWidgets() { RegisterTypes<LocalisedRichTextBinder>(); }

}  // namespace sandfin
