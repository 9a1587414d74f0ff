/*
 * Gives the editor the text field's members and, at each GUI event, hands its rectangle and text
 * to the immediate-mode control.
 */
#include "engine/gui/gui_text_field.h"

#include "engine/platform/display.h"

namespace sandfin {

void GuiTextField::Describe(Type<GuiTextField>& type) {
  type.Field("text", &GuiTextField::text)
      .Field("style", &GuiTextField::style)
      .Field("isReadOnly", &GuiTextField::isReadOnly)
      .Field("isMultiLine", &GuiTextField::isMultiLine);
}

void GuiTextField::OnGui() {
  Rect area = GetRect().PixelRect();
  // The rectangle counts y upwards, the control downwards: on a screen 1080 high, a top edge at
  // 1000 becomes 80.
  area.y = Display::Size().y - area.Max().y;
  Gui::TextField(ToText(InstanceId()), area, text, style,
                 {.isReadOnly = isReadOnly, .isMultiLine = isMultiLine});
}

}  // namespace sandfin
