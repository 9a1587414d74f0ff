#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace sandfin {

/// For a component that wants to know when a renderer on its own object comes into the view of any
/// camera, or leaves them all. The notices also come when nothing is drawn.
class VisibilityListener {
 public:
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 protected:
  ~VisibilityListener() = default;
};

/// Something that cameras draw while it is enabled. A subclass that overrides `OnEnable` or
/// `OnDisable` calls these too.
class Renderer : public Component {
 public:
  static void Describe(Type<Renderer>& type);

  /// The enabled renderers, in no order.
  static const std::vector<Ref<Renderer>>& All();

  /// Tests every renderer against every camera and sends the notices. The frame loop calls it.
  static void UpdateVisibility();

  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

  /// A copy of the material for this renderer alone, made on first use.
  Material& OwnMaterial();

  bool IsVisible() const { return _isVisible; }

  virtual Bounds WorldBounds() const = 0;

  /// Draws with `Graphics`; the camera's target and view are set. It must not change the game.
  virtual void Draw(const Camera& camera) = 0;

  /// The material's queue; without a material, the transparent one.
  virtual int Queue() const;

  void OnEnable() override;
  void OnDisable() override;

  /// Overrides the material's properties for this renderer.
  PropertyBlock properties;

  /// Within a queue, higher orders are drawn later whatever their distance.
  int sortingOrder = 0;
  /// Whether a camera has drawn it since it was made; the pipeline notes it.
  bool hasBeenDrawn = false;

 protected:
  /// The bounds of what has no end.
  static Bounds Everywhere() { return {Vec3(-1e5F), Vec3(1e5F)}; }

 private:
  void SetVisible(bool visible);

  std::shared_ptr<Material> _material;
  std::weak_ptr<Material> _ownMaterial;
  std::size_t _index = 0;
  bool _isVisible = false;
};

}  // namespace sandfin
