#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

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
