#pragma once

#include "engine/render/camera.h"
#include "engine/render/property_block.h"

namespace sandfin {

enum class LightType { Directional, Point };

/// The first enabled directional light, shining along its +z, is the sun. Of the point lights, the
/// four nearest to the middle of the view light the vertices around them.
class Light : public Component {
 public:
  static void Describe(Type<Light>& type);

  static Ref<Light> Sun();

  /// Straight up when there is no sun.
  static Vec3 ToSun();

  void OnEnable() override;
  void OnDisable() override;

  LightType lightType = LightType::Point;
  Color color = kWhite;
  float intensity = 1;
  float range = 6;
};

/// The palette of a stretch of sea. The one that was enabled last holds.
class Environment : public Component {
 public:
  static void Describe(Type<Environment>& type);

  /// Where the fading of the one that holds ends: nothing farther is seen but the water.
  static float FadeEnd();

  void OnEnable() override;
  void OnDisable() override;

  Color skyLight{0.62F, 0.68F, 0.72F};     ///< Ambient, from above.
  Color groundLight{0.42F, 0.48F, 0.55F};  ///< Ambient, from below.
  Color sandColor{0.9F, 0.8F, 0.6F};       ///< Of the seabed, and of what hides on it.
  Color waterColor{0.1F, 0.6F, 0.7F};      ///< What things fade into with distance.
  Color edgeColor{0.05F, 0.35F, 0.55F};    ///< The water towards the edges of the picture.
  Vec2 fadeRange{15, 80};                  ///< The distances at which that fading starts and ends.
  float edgeFade = 0;                      ///< How much more the picture's corners fade.
  Color causticColor = kBlack;
  float causticSize = 14;  ///< World units that the pattern takes to repeat.
  std::shared_ptr<Texture> causticTexture;
};

/// Writes what shaders know of the time, the camera, the lights and the water.
void PublishLighting(const Camera& camera, PropertyBlock& globals);

}  // namespace sandfin
