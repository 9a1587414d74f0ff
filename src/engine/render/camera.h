#pragma once

#include <array>

#include "engine/render/texture.h"
#include "engine/scene/layers.h"

namespace sandfin {

/// What a camera sees, as six planes.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  /// May also be true for a box just outside a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> _planes;
};

enum class CameraRenderType {
  Base,     ///< Clears its target and draws by itself.
  Overlay,  ///< Draws only in the stack of a base camera, over that camera's picture.
};

/// Looks along its transform's +z. Screen points are pixels and viewport points shares of the
/// picture, both from the bottom left; their z is the distance in front of the camera.
class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  /// The first enabled camera whose object is tagged "MainCamera".
  static Ref<Camera> Main();

  /// The enabled cameras, by `order`.
  static std::vector<Ref<Camera>> All();

  /// Raised for each camera once its scene and passes are drawn, with its target and view still
  /// set, and before the cameras of its stack.
  static Event<Camera&>& OnDrawOverlay();

  Vec2Int PixelSize() const;
  float Aspect() const;

  /// The height of the view, in world units, at this distance.
  float ViewHeightAt(float distance) const;

  /// Ignores the transform's scale. The camera's own space has +z forward.
  Mat4 CameraToWorld() const;
  Mat4 Projection() const;
  Mat4 ViewProjection() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  void OnEnable() override;
  void OnDisable() override;

  float fieldOfView = 60;  ///< From bottom to top.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the view's height.
  float nearClip = 0.3F;
  float farClip = 1000;
  Color backgroundColor{0.04F, 0.16F, 0.29F, 1};
  LayerMask cullingMask = LayerMask::All();
  int order = 0;  ///< Base cameras draw from low to high, those with a target texture first.
  std::shared_ptr<RenderTexture> targetTexture;
  CameraRenderType renderType = CameraRenderType::Base;
  std::vector<Ref<Camera>> stack;
  bool postProcessing = false;
};

}  // namespace sandfin
