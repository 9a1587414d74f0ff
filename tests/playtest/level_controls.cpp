#include "playtest/level_controls.h"

#include "engine/canvas/event_system.h"
#include "engine/platform/display.h"
#include "game/level/hud.h"
#include "ui/buttons/tervane_button.h"

namespace sandfin {
namespace {

/// The attack button stays where the stick was let go, so there is more than one place to try.
std::optional<Vec2> FreePlaceForStick() {
  for (const Vec2& share : {Vec2(0.25F, 0.3F), Vec2(0.55F, 0.25F)}) {
    const Vec2 pixel = share * Vec2(Display::Size());
    const Ref<SceneObject> hit = EventSystem::HitAt(pixel);
    if (EventSystem::FindHandler<IDragHandler>(hit) && !hit->GetComponentInParent<Button>())
      return pixel;
  }
  return std::nullopt;
}

bool Calls(const TervaneButton& button, std::string_view handler) {
  const auto isBound = [&](const BoundEvent<>& event) {
    return std::ranges::find(event.bindings, handler, &Binding::call) != event.bindings.end();
  };
  return isBound(button.onClick) || isBound(button.onPointerDown);
}

}  // namespace

void LevelControls::Steer(std::optional<Vec2> direction) {
  if (direction && !_pressedAt) {
    _pressedAt = FreePlaceForStick();
    if (_pressedAt) Input::PushTouch(Input::kMouseId, TouchPhase::Began, *_pressedAt);
    return _tester.Step();
  }
  if (!_pressedAt) return _tester.Step();

  const Vec2 way = Normalized(direction.value_or(Vec2(0)));
  const Vec2 pixel = *_pressedAt + way * (static_cast<float>(Display::Size().y) / 8);
  Input::PushTouch(Input::kMouseId, direction ? TouchPhase::Moved : TouchPhase::Ended, pixel);
  _tester.Step();
  if (!direction) _pressedAt.reset();

  // The game lets go of the stick by itself at times, and it must then be pressed anew.
  const Vec2 felt = Normalized(Hud::JoystickInput().value_or(Vec2(0)));
  if (direction && glm::dot(felt, way) < 0.95F) Steer(std::nullopt);
}

bool LevelControls::TryTap(std::string_view handler) {
  for (const Ref<TervaneButton>& button : FindAll<TervaneButton>()) {
    if (!Calls(*button, handler) || !Tester::WhyNotTappable(button->Owner()).empty()) continue;
    if (_pressedAt) Steer(std::nullopt);
    if (!Tester::WhyNotTappable(button->Owner()).empty()) return false;
    _tester.TapAt(Tester::CenterOf(button->Owner()));
    return true;
  }
  return false;
}

}  // namespace sandfin
