#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/global_defines.h"

namespace sandfin {

class Camera;
struct LevelData;

/// All that the game's flow asks of the screens around a level. A call whose screen is not loaded
/// does nothing.
namespace Menus {

bool HasScreens();
Ref<Camera> UiCamera();
void ShowNoScreen();

/// Makes the buttons work again that a tutorial lesson has switched off.
void RestoreButtons();

/// Clears the history. The task ends once the loading screen is showing, which holds the scene
/// behind it from opening until `EndLoading`.
Task<> ShowLoading();
bool IsLoadingShowing();
bool IsHoldingScene();

/// Lets the scene open while the loading screen still covers it: the first screen that it asks for
/// on the main flow comes in under the loading screen, which goes once that is in. If the scene has
/// asked for none by the end of the next frame, the loading screen goes by itself.
Task<> EndLoading();

/// Start drawing the pictures of what is up, and of the screen that the front end opens with; true
/// once they are ready.
bool PrepareShownScreens();
bool PrepareFrontEndScreen(bool isRegionMap);

void ShowRegionSelect();
void ConfigureRegionMap(eMapRegion region);
void ShowRegionMap();
void ShowLevelStart();
void ShowFactoid(const LevelData& level);

/// These end when the player has closed what they show. A comic that is followed by the loading
/// screen stays up until that comes in over it, so that nothing shows in between.
Task<> PlayComic(Ref<SceneObject> comicTemplate, bool isLoadingNext = false);
Task<> ShowNextCallToAction();
Task<> ShowCallToAction(std::string overlayName);
/// Whether a comic has come in whole, and covers what was shown before it.
bool IsComicShown();

/// Raised when the player picks a skin or a trail in the shop.
Event<>& OnShopItemSelected();

}  // namespace Menus
}  // namespace sandfin
