/*
 * Gives a scroll view a tiny handle and a toggle its two faces.
 */
#include "screens/widgets/project_controls.h"

#include "framework/utility/extensions.h"

namespace sandfin {

void ProjectScrollRect::UpdateScrollbars() {
  ScrollRect::UpdateScrollbars();
  // This has to follow the base call, or the base's own handle size would win.
  if (verticalScrollbar) verticalScrollbar->SetSize(0.01F);
}

void ProjectToggle::Describe(Type<ProjectToggle>& type) {
  type.Field("_toggleOn", &ProjectToggle::_toggleOn)
      .Field("_toggleOff", &ProjectToggle::_toggleOff)
      .Handler("Setup", &ProjectToggle::Setup)
      .Handler("OnPressed", &ProjectToggle::OnPressed);
}

void ProjectToggle::Setup(bool isOn) {
  Extensions::SetActiveIfChanged(_toggleOn, isOn);
  Extensions::SetActiveIfChanged(_toggleOff, !isOn);
}

// The faces do not change here; the owner has to call `Setup` with the new state.
void ProjectToggle::OnPressed() {
  if (_OnPressed) _OnPressed();
}

}  // namespace sandfin
