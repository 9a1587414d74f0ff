#include "playtest/wayfinding.h"

#include "game/level/game_manager.h"
#include "playtest/autopilot.h"
#include "playtest/level_controls.h"

namespace sandfin {
namespace {

/// Runs until the screen has shown for half a second in which there was nothing to press.
void PressUntil(const Tester& tester, std::string_view className,
                const std::function<bool()>& press) {
  constexpr int kQuietFrames = 30;
  constexpr double kPatience = 180;
  int quietFrames = 0;
  const auto isThere = [&] {
    const bool isQuiet = !press() && !Tester::IsShowing("ScreenLoading");
    quietFrames = isQuiet && Tester::IsShowing(className) ? quietFrames + 1 : 0;
    return quietFrames > kQuietFrames;
  };
  tester.Until(isThere, className, kPatience);
}

}  // namespace

void DismissUntil(const Tester& tester, std::string_view className) {
  LevelControls controls(tester);
  PressUntil(tester, className, [&] { return controls.TryTap("OnBtnClose"); });
}

void GoHome(const Tester& tester) {
  LevelControls controls(tester);
  const auto tap = [&](const char* path) {
    if (!Tester::WhyNotTappable(path).empty()) return false;
    tester.Tap(path);
    tester.Wait(1);
    return true;
  };
  PressUntil(tester, "ScreenRegionSelect", [&] {
    if (Tester::IsShowing("ScreenSplash")) return tap("BtnPlay");
    if (tap("BtnQuitLevel") || tap("BtnCloseNote") || controls.TryTap("OnBtnClose")) return true;
    if (GameManager::_pIsFtueLevel() && GameManager::IsPlaying()) Autopilot(tester).Play();
    if (GameManager::IsPlaying() && tap("BtnSettings")) return true;
    // While the tutorial points at the first level, that is the only way on.
    return std::ranges::any_of(
        std::array{"BtnCorrect", "BtnQuit", "BtnNext", "BtnBack", "BtnLevel1"}, tap);
  });
}

}  // namespace sandfin
