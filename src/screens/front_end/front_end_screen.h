#pragma once

#include "ui/buttons/ui_highlighter.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

class TervaneButton;

/// Points a new player at one button of a screen, and switches all the others off meanwhile.
class ButtonGuide {
 public:
  void Start(Ref<TervaneButton> button, Ref<SceneObject> hand);
  void Complete(Ref<SceneObject> hand);

 private:
  std::optional<HighlightRemoveToken> _highlightToken;
};

/// What the area select and the region map have in common.
namespace FrontEndScreen {

/// Gives the screen the header, and the layer that tokens fly on.
void AddLayers(ScreenBase& screen);
void SetTitle(const std::string& title);
void ShowUpgrades();

/// Shows the pip exactly when the player can afford an upgrade.
void RefreshUpgradePip(Ref<SceneObject> pip);

}  // namespace FrontEndScreen
}  // namespace sandfin
