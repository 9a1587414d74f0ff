/*
 * Keeps lists of the enabled lights and environments and writes their values into the properties
 * that shaders read. Components join a list in `OnEnable` and leave it in `OnDisable`.
 * `PublishLighting` then picks the sun from the front of the lights, the point lights by their
 * place in the camera's view, and the environment from the back of its list.
 */
#include "engine/render/lighting.h"

#include "engine/core/time.h"

namespace sandfin {
namespace {

// Cannot be raised alone: each light takes one column of a 4 by 4 matrix.
constexpr std::size_t kPointLights = 4;

/// The shaders' clock starts again after this long, before a float gets too coarse for it.
constexpr double kClockPeriod = 3600;

// In the order of enabling, on which the choice of the sun depends.
std::vector<Ref<Light>> lights;
std::vector<Ref<Environment>> environments;

void PublishWater(const Environment& water, PropertyBlock& globals) {
  globals.SetColor("_SkyLight", water.skyLight);
  globals.SetColor("_GroundLight", water.groundLight);
  globals.SetColor("_SandColor", water.sandColor);
  globals.SetColor("_WaterColor", water.waterColor);
  globals.SetColor("_EdgeColor", water.edgeColor.WithAlpha(water.edgeFade));
  // Kept above zero for the division below. A range of 15 to 80 gives a depth of 65, so `_Fade`
  // holds 15 and 1/65.
  const float depth = std::max(water.fadeRange.y - water.fadeRange.x, 0.01F);
  globals.SetVector("_Fade", {water.fadeRange.x, 1 / depth, 0, 0});
  globals.SetColor("_CausticColor", water.causticColor);
  globals.SetFloat("_CausticScale", 1 / std::max(water.causticSize, 0.01F));
  // This changes the texture itself, so its other users see it repeat too.
  if (water.causticTexture) water.causticTexture->wrap = TextureWrap::Repeat;
  globals.SetTexture("_CausticTex", water.causticTexture);
}

void PublishPointLights(const Camera& camera, PropertyBlock& globals) {
  const Frustum frustum(camera.ViewProjection());
  std::vector<Ref<Light>> seen = lights;
  // The box around a light's reach is tested, not its position, so a lamp just outside the view
  // still lights what is inside. Dropping ranges of 0 or less also protects the division by the
  // range below.
  std::erase_if(seen, [&](const Ref<Light>& light) {
    const Vec3 at = light->GetTransform().Position();
    return light->lightType != LightType::Point || light->range <= 0 ||
           !frustum.Touches({at - light->range, at + light->range});
  });
  // The middle of the viewport is (0.5, 0.5). A light at (0.5, 0.6) scores 0.01 and comes before
  // one at (0.9, 0.5) with 0.16, however far either is from the camera.
  std::ranges::sort(seen, {}, [&](const Ref<Light>& light) {
    return SqrLength(Vec2(camera.WorldToViewportPoint(light->GetTransform().Position())) - 0.5F);
  });
  seen.resize(std::min(seen.size(), kPointLights));

  // Slots without a light stay zero and so add no colour.
  Mat4 places(0);
  Mat4 colors(0);
  for (int i = 0; i < seen.size(); ++i) {
    // The fourth number is one over the range squared: 1/36 for a range of 6.
    places[i] = {seen[i]->GetTransform().Position(), 1 / (seen[i]->range * seen[i]->range)};
    colors[i] = seen[i]->color.ToVec4() * seen[i]->intensity;
  }
  // With a light in each row, a shader works on all four at once.
  globals.SetMatrix("_LampPlaces", glm::transpose(places));
  // Not transposed: this matrix times a vector of four strengths gives the sum of the lights'
  // colours.
  globals.SetMatrix("_LampColors", colors);
}

}  // namespace

void Light::Describe(Type<Light>& type) {
  type.Field("lightType", &Light::lightType)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range);
}

Ref<Light> Light::Sun() {
  const auto found = std::ranges::find_if(
      lights, [](const Ref<Light>& light) { return light->lightType == LightType::Directional; });
  return found == lights.end() ? nullptr : *found;
}

// A light shines along its forward axis, so the way to it is the opposite.
Vec3 Light::ToSun() { return Sun() ? -Sun()->GetTransform().Forward() : kUp; }

void Light::OnEnable() { lights.emplace_back(this); }

void Light::OnDisable() { std::erase(lights, Ref(this)); }

void Environment::Describe(Type<Environment>& type) {
  type.Field("skyLight", &Environment::skyLight)
      .Field("groundLight", &Environment::groundLight)
      .Field("sandColor", &Environment::sandColor)
      .Field("waterColor", &Environment::waterColor)
      .Field("edgeColor", &Environment::edgeColor)
      .Field("fadeRange", &Environment::fadeRange)
      .Field("edgeFade", &Environment::edgeFade)
      .Field("causticColor", &Environment::causticColor)
      .Field("causticSize", &Environment::causticSize)
      .Field("causticTexture", &Environment::causticTexture);
}

float Environment::FadeEnd() {
  // Falls back on the same default palette that `PublishLighting` uses when none is enabled.
  return environments.empty() ? Environment().fadeRange.y : environments.back()->fadeRange.y;
}

void Environment::OnEnable() { environments.emplace_back(this); }

void Environment::OnDisable() { std::erase(environments, Ref(this)); }

void PublishLighting(const Camera& camera, PropertyBlock& globals) {
  // The remainder is taken in double precision before narrowing: 3725 seconds become 125.
  globals.SetFloat("_Time", static_cast<float>(std::fmod(Time::Now(), kClockPeriod)));
  globals.SetVector("_CameraPosition", {camera.GetTransform().Position(), 1});

  const Ref<Light> sun = Light::Sun();
  globals.SetVector("_SunDirection", {Light::ToSun(), 0});
  // Without a sun, a dim white light falls from straight above.
  globals.SetColor("_SunColor", sun ? sun->color * sun->intensity : kWhite * 0.4F);
  PublishPointLights(camera, globals);

  if (environments.empty()) {
    PublishWater(Environment(), globals);
  } else {
    // When the last one is disabled, the one enabled before it holds again.
    PublishWater(*environments.back(), globals);
  }
}

}  // namespace sandfin
