/*
 * Registers the types of the HUD in two lists, the screens and layers first and then the smaller
 * components they use.
 */
#include "screens/registration.h"

#include "screens/hud/animation_helper.h"
#include "screens/hud/qte_button_v2.h"
#include "screens/hud/screen_game.h"
#include "screens/hud/screen_layer_effects.h"
#include "screens/hud/screen_layer_game_letters.h"
#include "screens/hud/screen_layer_game_mini_map.h"
#include "screens/hud/screen_layer_game_molluscs.h"
#include "screens/hud/screen_layer_game_speed_boost.h"
#include "screens/hud/screen_layer_joystick.h"
#include "screens/hud/screen_layer_objectives.h"
#include "screens/hud/screen_overlay_qte.h"
#include "screens/hud/seen_objective.h"
#include "screens/hud/small_layers.h"
#include "screens/hud/tokens.h"
#include "screens/hud/ui_letter.h"
#include "screens/hud/ui_objective.h"

namespace sandfin {

void RegisterHud() {
  RegisterTypes<ScreenGame, ScreenLayerJoystick, ScreenLayerGameLevel, ScreenLayerGameMolluscs,
                ScreenLayerGameMiniMap, ScreenLayerGameLetters, ScreenLayerGameHealthBar,
                ScreenLayerEffects, ScreenLayerGameSpeedBoost, ScreenLayerGameFtueControls,
                ScreenLayerStageComplete, ScreenLayerObjectives, ScreenOverlayQTE>();
  // QteGauge is not listed because it is not a component: QteButton_V2 inherits it and describes
  // its fields as its own through DescribeGauge. RoutineManager displays nothing; it hosts the
  // routines of AnimationHelper and is added to an object by code.
  RegisterTypes<UICollectionToken, UILetterMover, UISpeedBoostToken, UILetter, UIObjective,
                UIObjectiveCollectLetters, SeenObjective, QteButton_V2, RoutineManager>();
}

}  // namespace sandfin
