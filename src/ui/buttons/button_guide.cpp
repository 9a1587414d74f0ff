/*
 * Runs one guided step, in which Start leaves a single button usable and lit up and shows the
 * hand, and Stop or Complete ends it.
 */
#include "ui/buttons/button_guide.h"

#include "framework/utility/extensions.h"
#include "ui/buttons/tervane_button.h"

namespace sandfin {

void ButtonGuide::Start(Ref<TervaneButton> button, Ref<SceneObject> hand) {
  if (button) {
    TervaneButtonExtensions::DisableOthers(button);
    _highlightToken = UIExtensions::Highlight(button);
  }
  Extensions::SetActiveIfChanged(hand, true);
}

void ButtonGuide::Stop(Ref<SceneObject> hand) {
  Extensions::SetActiveIfChanged(hand, false);
  // Emptied first, so a second Stop finds nothing to remove.
  if (auto token = std::exchange(_highlightToken, std::nullopt)) token->Remove();
}

void ButtonGuide::Complete(Ref<SceneObject> hand) {
  Stop(hand);
  TervaneButton::RestoreAll();
}

}  // namespace sandfin
