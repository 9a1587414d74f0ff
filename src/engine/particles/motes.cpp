/*
 * Draws a fixed set of drifting quads around the point a camera looks at. `Draw` finds that point
 * and calls `AddMote` for each index, which works out the mote's place, strength and size from its
 * index and the time. No state is kept between frames, so several cameras can draw the same motes.
 */
#include "engine/particles/motes.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/quality.h"

namespace sandfin {
namespace {

/// The motes repeat at this distance; those of the tile around the view's middle are drawn.
constexpr float kTile = 56;
// As a share of the tile: 0.12 * 56 = 6.72 units at each side.
constexpr float kEdgeFade = 0.12F;

}  // namespace

void Motes::Describe(Type<Motes>& type) {
  type.Base<Renderer>()
      .Field("count", &Motes::_count)
      .Field("texture", &Motes::_texture)
      .Field("color", &Motes::_color)
      .Field("blend", &Motes::_blend)
      .Field("size", &Motes::_size)
      .Field("height", &Motes::_height)
      .Field("velocity", &Motes::_velocity)
      .Field("wobble", &Motes::_wobble)
      .Field("flicker", &Motes::_flicker)
      .Field("beam", &Motes::_beam);
}

// The motes follow whichever camera draws them, so no fixed box could hold them.
Bounds Motes::WorldBounds() const { return Everywhere(); }

void Motes::Draw(const Camera& camera) {
  const Transform& eye = camera.GetTransform();
  // The way along the view down to height 0: from height 10 with a forward y of -0.8 it is 12.5.
  // The lower limit of 0.5 caps it at twice the height when the view is level or upward.
  const float toSeabed = eye.Position().y / std::max(-eye.Forward().y, 0.5F);
  const Vec3 focus = eye.Position() + eye.Forward() * toSeabed;
  Geometry quads;
  // The seed uses the full `_count`, so a lower quality drops the last motes and leaves the others
  // in place.
  for (int i = 0; i < _count * Quality::Current().decoration; ++i) AddMote(quads, i, focus, eye);

  const bool isHiddenByThings = _beam == Vec3(0);
  Graphics::DrawTriangles(quads.vertices, quads.indices, Graphics::FlatMaterial(),
                          {.texture = _texture.get(),
                           .state = RenderState{_blend, Cull::None, isHiddenByThings, false}});
}

void Motes::AddMote(Geometry& quads, int index, Vec3 focus, const Transform& eye) const {
  // The same seed each frame gives the same mote. The order of the draws below is part of that: a
  // new draw in between would change all later ones.
  RandomSequence random(index * 7919 + _count);
  const auto time = static_cast<float>(Time::Now());
  const float pace = random.Range(0.6F, 1.4F);
  const float swing = random.Range(0.F, 2 * kPi) + time * pace;
  // The minimum keeps a flat height range from dividing by zero.
  const Vec3 tile(kTile, std::max(_height.y - _height.x, 0.01F), kTile);
  const Vec3 corner(focus.x - kTile / 2, _height.x, focus.z - kTile / 2);

  const Vec3 start = Vec3{random.Value(), random.Value(), random.Value()} * tile;
  // Wraps the mote into the tile around the focus without moving it in the world. With a start at
  // x = 10 and a corner at 72, -62 / 56 has the fraction 0.893, which puts it at 72 + 50 = 122,
  // two tiles from 10.
  const Vec3 share = glm::fract((start + _velocity * pace * time - corner) / tile);
  const Vec3 wander = Vec3(std::sin(swing), 0, std::cos(swing * 0.8F)) * _wobble;
  const Vec3 center = corner + share * tile + wander + _beam / 2.F;

  // Fades to nothing at each side of the tile, where a mote jumps to the opposite side.
  const Vec3 inside = glm::min(glm::min(share, 1.F - share) / kEdgeFade, 1.F);
  const float flicker = 1 - _flicker * (0.5F + 0.5F * std::sin(swing * 0.7F));
  const float alpha = _color.a * inside.x * inside.y * inside.z * flicker;
  const float half = random.Range(_size.x, _size.y) / 2;

  const bool isBeam = _beam != Vec3(0);
  // A shaft keeps its own direction and turns only around it, so that its width faces the eye.
  const Vec3 right = isBeam ? Normalized(glm::cross(_beam, center - eye.Position())) : eye.Right();
  quads.AddQuad(center, right * half, isBeam ? _beam / 2.F : eye.Up() * half,
                Color32::From(_color.WithAlpha(alpha)));
}

}  // namespace sandfin
