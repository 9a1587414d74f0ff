#include "game/level/hud.h"

namespace sandfin::Hud {

void ShowGame() {}
void ShowObjectives() {}
void ShowStageComplete() {}
void ShowLevelComplete() {}
void ShowOutOfTime() {}
void ShowGameOver() {}
void ShowQte() {}
bool IsQteShowing() { return false; }
bool IsTutorialTipShowing() { return false; }
Task<> ShowPindrelInfo() { return {}; }
std::optional<Vec2> JoystickInput() { return std::nullopt; }
bool IsJoystickEnabled() { return false; }
void EnableJoystick(bool) {}
void AddBlip(Ref<Transform>) {}
void RemoveBlip(Ref<Transform>) {}
void SetBoostSegments(int, bool, float) {}
void ConfigureLetters(const std::u32string&) {}
void CleanUpLetters() {}
void FlyMollusc(Vec3) {}
void FlyBoost(Vec3) {}
void FlyFish(Vec3, eFishType) {}
void FlyLetter(Vec3, char32_t) {}

}  // namespace sandfin::Hud
