#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "game/data/global_defines.h"

/// All that a level asks of its screens. A call whose screen is not loaded does nothing.
namespace sandfin::Hud {

void ShowGame();
void ShowObjectives();
void ShowStageComplete();
void ShowLevelComplete();
void ShowOutOfTime();
void ShowGameOver();
void ShowQte();
void CloseQte();
bool IsQteShowing();
bool IsTutorialTipShowing();

/// Ends when the player has closed the endless mode's rules.
Task<> ShowPindrelInfo();

/// Within the unit disc; none without a joystick.
std::optional<Vec2> JoystickInput();
bool IsJoystickEnabled();
void EnableJoystick(bool isEnabled);

void AddBlip(Ref<Transform> target);
void RemoveBlip(Ref<Transform> target);
void SetBoostSegments(int count, bool isTweened, float seconds = 0.5F);
void ConfigureLetters(const std::u32string& letters);
void CleanUpLetters();

// Each flies a token from a place in the world to its counter. A reward is credited on arrival.
void FlyMollusc(Vec3 from);
void FlyBoost(Vec3 from);
void FlyFish(Vec3 from, eFishType fish);
void FlyLetter(Vec3 from, char32_t letter);

}  // namespace sandfin::Hud
