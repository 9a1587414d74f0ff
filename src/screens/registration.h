#pragma once

namespace sandfin {

/// Makes this layer's types known to content and adds its start-up hooks. Call it once.
void RegisterScreens();

void RegisterCallsToAction();
void RegisterCollection();
void RegisterHud();
void RegisterResults();
void RegisterSettings();
void RegisterShop();
void RegisterTutorial();
void RegisterWidgets();
void RegisterFrontEnd();
void RegisterComics();

}  // namespace sandfin
