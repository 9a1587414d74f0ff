#include "framework/utility/extensions.h"

namespace sandfin::Extensions {

std::string GetFullName(Ref<SceneObject> gob, char separator) {
  const Ref<Transform> parent = gob->GetTransform().Parent();
  return (parent ? GetFullName(parent->Owner(), separator) : "") + separator + gob->Name();
}

bool SetActiveIfChanged(Ref<SceneObject> targ, bool active) {
  if (!targ || targ->IsActiveSelf() == active) return false;
  targ->SetActive(active);
  return true;
}

bool SetActiveIfChanged(Ref<Component> targ, bool active) {
  return targ && SetActiveIfChanged(targ->Owner(), active);
}

Routine DoOnNextFrame(Ref<Component> /*targ*/, std::function<void()> action) {
  if (!action) co_return;
  co_await NextFrame();
  action();
}

std::string ToRGBHash(Color color) {
  const auto byte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255); };
  return Format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Rect Combine(Rect thisRect, Rect otherRect) {
  return Rect::FromCorners(glm::min(thisRect.Min(), otherRect.Min()),
                           glm::max(thisRect.Max(), otherRect.Max()));
}

}  // namespace sandfin::Extensions
