/*
 * Picks one random action after another, with a random pause between, until the time is up. Every
 * choice comes from the caller's sequence, so the number and order of draws must stay as they are
 * for a seed to replay the same run.
 */
#include "playtest/monkey.h"

#include "engine/canvas/button.h"
#include "engine/platform/application.h"
#include "engine/platform/display.h"

namespace sandfin {
namespace {

// x is drawn in a statement of its own because C++ leaves the order of a constructor's arguments
// open; two draws there could swap x and y between compilers.
Vec2 AnyPixel(RandomSequence& random) {
  const float x = random.Value();
  return Vec2(x, random.Value()) * Vec2(Display::Size());
}

/// Blind taps seldom hit anything, so most are aimed at a control, covered or not.
void TapAControl(const Tester& tester, RandomSequence& random) {
  const std::vector<Ref<Selectable>> controls = FindAll<Selectable>();
  if (controls.empty()) return tester.Step();
  const Vec2 pixel =
      Tester::CenterOf(controls[random.Range(0, static_cast<int>(controls.size()))]->Owner());
  // One time in five it taps twice, at the same pixel even if the first tap moved the control.
  for (int taps = random.Value() < 0.2F ? 2 : 1; taps > 0; --taps) tester.TapAt(pixel);
}

void Act(const Tester& tester, RandomSequence& random, Vec2Int fullSize) {
  const float choice = random.Value();
  const Vec2 pixel = AnyPixel(random);
  if (choice < 0.35F) return TapAControl(tester, random);
  if (choice < 0.5F) return tester.TapAt(pixel);
  if (choice < 0.92F) {
    const Vec2 to = AnyPixel(random);
    return tester.Drag(pixel, to, random.Range(0.05F, 2.0F));
  }
  if (choice < 0.96F) return tester.Press(Key::Escape);
  // The offscreen surface cannot grow.
  if (choice < 0.98F) return Display::SetSize(Vec2(fullSize) * (pixel / Vec2(Display::Size())));
  Display::SetSize(fullSize);
  Application::Pause();
  Application::Resume();
}

}  // namespace

void PlayLikeAMonkey(const Tester& tester, RandomSequence& random, double seconds) {
  const Vec2Int fullSize = Display::Size();
  for (const double end = Time::Now(Clock::Real) + seconds; Time::Now(Clock::Real) < end;) {
    Act(tester, random, fullSize);
    tester.Wait(random.Range(0.0F, 0.4F));
  }
  // The last action may have shrunk the display, and whatever plays next expects the size it had.
  Display::SetSize(fullSize);
  tester.Step();
}

}  // namespace sandfin
