/*
 * Turns a script's wishes into input and frames. Methods that wait or act advance the game through
 * `Step`, while the checks look at the objects as they are now. `Until` is the loop under
 * `UntilScreen`; `Tap` has a loop of its own that polls `WhyNotTappable` and then passes the
 * object's centre to `TapAt`. A wait that runs out throws `PlayError` saying what it was for.
 */
#include "playtest/tester.h"

#include "engine/canvas/button.h"
#include "engine/canvas/event_system.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {
namespace {

Ref<ScreenBase> FindShowing(std::string_view className) {
  for (const Ref<ScreenBase>& screen : FindAll<ScreenBase>()) {
    if (screen->_pIsShowing() && screen->GetType().Name() == className) return screen;
  }
  return nullptr;
}

}  // namespace

void Tester::Wait(double seconds) const {
  // Rounds to whole frames: 0.5 s makes 30, and less than half a frame runs none.
  for (long frames = std::lround(seconds / kStep); frames > 0; --frames) Step();
}

void Tester::Until(const std::function<bool()>& condition, std::string_view what,
                   double seconds) const {
  // Tested before the first frame, so a condition that already holds costs no time.
  for (double waited = 0; !condition(); waited += kStep) {
    if (waited > seconds) {
      const Ref<ScreenFacade> screens = Facades<ScreenFacade>::Instance();
      throw PlayError(Format("waited {} s in vain for {}, at \"{}\"", seconds, what,
                             screens ? screens->_pCurrentLocation() : ""));
    }
    Step();
  }
}

bool Tester::IsShowing(std::string_view className) {
  return static_cast<bool>(FindShowing(className));
}

bool Tester::IsAtRest(std::string_view className) {
  const Ref<ScreenBase> screen = FindShowing(className);
  return screen && !screen->_pIsTweening();
}

void Tester::UntilScreen(std::string_view className) const {
  // A misspelt class is reported at once instead of after a wait of 60 seconds.
  if (!FindType(className)) throw PlayError(Format("there is no class {}", className));
  Until([&] { return IsAtRest(className); }, className);
}

Vec2 Tester::CenterOf(const SceneObject& object) {
  return object.GetComponent<RectTransform>()->PixelRect().Center();
}

std::string Tester::WhyNotTappable(Ref<SceneObject> target) {
  if (!target || !target->GetComponent<RectTransform>()) return "is on no screen";
  const Ref<SceneObject> hit = EventSystem::HitAt(CenterOf(*target));
  if (!hit) return "takes no pointer";
  // A hit on something inside the target, such as its label, counts as a hit on the target.
  if (!hit->GetTransform().IsInside(target->GetTransform())) {
    return "is covered by " + hit->GetTransform().Path();
  }
  const Ref<Selectable> control = hit->GetComponentInParent<Selectable>();
  if (!EventSystem::Current() || (control && !control->AcceptsInput())) return "is switched off";
  const Ref<ScreenBase> screen = target->GetComponentInParent<ScreenBase>();
  return screen && screen->_pIsTweening() ? "is on a screen that is still moving" : "";
}

void Tester::Tap(std::string_view path, int finger) const {
  constexpr double kPatience = 15;
  // Looks the path up again each round, so an object that does not exist yet is waited for like
  // one that is covered.
  for (double waited = 0; !WhyNotTappable(FindObject(path)).empty(); waited += kStep) {
    if (waited > kPatience)
      throw PlayError(Format("{} {}", path, WhyNotTappable(FindObject(path))));
    Step();
  }
  TapAt(CenterOf(*FindObject(path)), finger);
}

void Tester::TapAt(Vec2 pixel, int finger) const {
  // Press and release fall in separate frames, so a frame runs with the finger down.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::PushTouch(finger, phase, pixel);
    Step();
  }
}

void Tester::Drag(Vec2 from, Vec2 to, double seconds) const {
  Input::PushTouch(Input::kMouseId, TouchPhase::Began, from);
  Step();
  // With zero seconds the loop body is skipped, so the division by `seconds` is not reached.
  for (double passed = kStep; passed < seconds + kStep; passed += kStep) {
    Input::PushTouch(Input::kMouseId, TouchPhase::Moved,
                     Lerp(from, to, static_cast<float>(passed / seconds)));
    Step();
  }
  Input::PushTouch(Input::kMouseId, TouchPhase::Ended, to);
  Step();
}

void Tester::Press(Key key) const {
  for (const bool isDown : {true, false}) {
    Input::PushKey(key, isDown);
    Step();
  }
}

}  // namespace sandfin
