#pragma once

#include "engine/gui/gui.h"

namespace sandfin {

/// A text on a canvas that can be selected, copied and edited. It draws on top of all screens.
class GuiTextField : public RectComponent {
 public:
  static void Describe(Type<GuiTextField>& type);

  std::string text;
  GuiStyle style;
  bool isReadOnly = false;
  bool isMultiLine = false;

 private:
  void OnEnable() override { Gui::OnGui().Subscribe(this, &GuiTextField::OnGui); }
  void OnDisable() override { Gui::OnGui().Unsubscribe(this); }
  void OnGui();
};

}  // namespace sandfin
