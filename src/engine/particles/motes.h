#pragma once

#include "engine/render/renderer.h"

namespace sandfin {

/// Specks, bubbles or shafts of light that drift through the world wherever a camera looks. They
/// follow from the time alone, so nothing is simulated. A `Vec2` is a range.
class Motes : public Renderer {
 public:
  static void Describe(Type<Motes>& type);

  Bounds WorldBounds() const override;
  void Draw(const Camera& camera) override;

 private:
  void AddMote(Geometry& quads, int index, Vec3 focus, const Transform& eye) const;

  int _count = 100;
  std::shared_ptr<Texture> _texture;
  Color _color = kWhite;
  Blend _blend = Blend::Alpha;
  Vec2 _size{0.1F, 0.2F};
  Vec2 _height{0.5F, 10};
  Vec3 _velocity{0};
  float _wobble = 0.3F;
  float _flicker = 0;  ///< How much of its strength a mote loses now and then.
  Vec3 _beam{0};       ///< When set, each mote is a shaft from its place to this far away.
};

}  // namespace sandfin
