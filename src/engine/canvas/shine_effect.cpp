/*
 * Cuts from a mesh the stretch under a moving band of light and colours it white, brightest along
 * the band's middle and fading out to both edges. The time since enabling sets the band's place.
 */
#include "engine/canvas/shine_effect.h"

#include "engine/core/time.h"

namespace sandfin {

void ShineEffect::Describe(Type<ShineEffect>& type) {
  type.Field("width", &ShineEffect::_width)
      .Field("angle", &ShineEffect::_angle)
      .Field("brightness", &ShineEffect::_brightness)
      .Field("duration", &ShineEffect::_duration)
      .Field("pause", &ShineEffect::_pause);
}

void ShineEffect::OnEnable() { _startTime = Time::Now(Clock::Unscaled); }

UiMesh ShineEffect::LitPart(const UiMesh& mesh) const {
  const auto age = static_cast<float>(Time::Now(Clock::Unscaled) - _startTime);
  const float progress = Repeat(age, _duration + _pause) / _duration;
  // Negated so that a NaN, possible with a duration of zero, also gives no light.
  if (!(progress < 1)) return {};

  const Rect area = mesh.Extent();
  const Vec2 along{std::cos(_angle * kDegToRad), -std::sin(_angle * kDegToRad)};
  const float distance = glm::dot(area.Size(), glm::abs(along));
  const float reach = std::max(distance * _width / 2, 1e-3F);
  // The extra reach lets the band start and end just outside the mesh.
  const Vec2 peak = area.Center() + along * (progress - 0.5F) * (distance + 2 * reach);

  UiMesh lit;
  // Cutting at the peak puts vertices there, so the falloff can be interpolated to either side.
  for (const Vec2& side : {along, -along}) {
    lit.Append(mesh.Clipped(peak, side).Clipped(peak + side * reach, -side));
  }
  for (UiVertex& vertex : lit.vertices) {
    const float falloff = 1 - std::abs(glm::dot(vertex.position - peak, along)) / reach;
    vertex.color = kWhite.WithAlpha(vertex.color.a * _brightness * falloff);
  }
  return lit;
}

}  // namespace sandfin
