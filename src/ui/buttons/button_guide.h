#pragma once

#include "ui/buttons/ui_highlighter.h"

namespace sandfin {

class TervaneButton;

/// Points a new player at one button of a screen, and switches all the others off meanwhile.
/// The button and the hand may each be none.
class ButtonGuide {
 public:
  void Start(Ref<TervaneButton> button, Ref<SceneObject> hand);

  /// Hides the hand and the highlight. The other buttons stay off until
  /// `TervaneButton::RestoreAll`.
  void Stop(Ref<SceneObject> hand);

  /// Stops, and switches the other buttons back on.
  void Complete(Ref<SceneObject> hand);

 private:
  std::optional<HighlightRemoveToken> _highlightToken;
};

}  // namespace sandfin
