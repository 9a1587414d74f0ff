/*
 * Paint takes the items from back to front, passes over those behind a full cover, and gathers the
 * rest into batches that share a brush. AddGraphic and AddParticles take an item's clipping from
 * BrushFor and its place among the batches from GeometryFor; nothing is drawn until the last item
 * is in. The batches stay in the painter afterwards, so a second call of Paint would draw them
 * again.
 */
#include "engine/canvas/painter.h"

#include "engine/canvas/image.h"
#include "engine/canvas/shine_effect.h"
#include "engine/particles/particle_system.h"

namespace sandfin {
namespace {

constexpr float kInvisibleAlpha = 1.F / 255;

/// How many batches an item looks back through for one to join.
constexpr int kBatchesSearched = 24;

// Rects that lie apart give a min beyond the max: spans 0..10 and 20..30 give 20 and 10. Overlap
// relies on this.
Rect Intersection(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

bool Overlap(const Rect& a, const Rect& b) {
  const Rect shared = Intersection(a, b);
  return shared.width > 0 && shared.height > 0;
}

bool IsUpright(const Transform& transform, const Canvas& root) {
  return Angle(transform.Rotation(), root.GetTransform().Rotation()) < 0.1F;
}

/// Whether the graphic, once textured, needs no blending.
bool IsSolid(const PaintItem& item) {
  const Graphic& graphic = *item.graphic;
  return graphic.IsOpaque() && !graphic.material && item.alpha * graphic.Tint().a >= 1;
}

void AddMesh(Geometry& geometry, const UiMesh& mesh, const Mat4& toWorld, Color tint) {
  // A mesh numbers its vertices from 0, so indices shift by the count already there, taken before
  // any are added: after 4 vertices, index 2 becomes 6.
  const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
  for (const std::uint32_t index : mesh.indices) geometry.indices.push_back(first + index);
  for (const UiVertex& vertex : mesh.vertices) {
    geometry.vertices.push_back(
        {toWorld * Vec4(vertex.position, 0, 1), vertex.uv, Color32::From(vertex.color * tint)});
  }
}

/// A graphic that is up but not drawn in this frame keeps its picture as a drawn one does, so that
/// it is not made anew when it shows again.
void KeepLive(const PaintItem& item) {
  if (!item.graphic) return;
  Graphic& graphic = *item.graphic;
  if (const auto texture = graphic.TextureFor(Canvas::PixelsPerUnit(graphic.GetTransform())))
    texture->KeepLive();
}

Vec4 Corners(const Rect& rect) { return {rect.Min(), rect.Max()}; }

Vec4 Edges(const Padding& padding) {
  return {padding.left, padding.bottom, padding.right, padding.top};
}

}  // namespace

Painter::Painter(const Camera* camera, bool isInWorld)
    : _camera(camera),
      _isInWorld(isInWorld),
      _viewProjection(camera ? camera->ViewProjection() : Mat4(1)),
      _view(Rect::FromCorners(Vec2(0), Graphics::TargetSize())) {}

void Painter::Paint(std::span<const PaintItem> items) {
  // Walks back from the front to the nearest item that hides all behind it, or to 0. If that is
  // index 3 of 5 items, 0 to 2 are only kept live, and 3 and 4 are painted.
  std::size_t first = items.size();
  while (first > 0 && !HidesEverything(items[--first])) {
  }
  for (const PaintItem& item : items.first(first)) KeepLive(item);
  for (const PaintItem& item : items.subspan(first)) {
    if (item.alpha < kInvisibleAlpha) {
      KeepLive(item);
      continue;
    }
    if (item.graphic) AddGraphic(item);
    if (item.particles) AddParticles(item);
  }
  for (const Batch& batch : _batches) Draw(batch);
}

Rect Painter::PixelArea(const Rect& local, const Transform& transform) const {
  const Mat4 toClip = _viewProjection * transform.LocalToWorld();
  Vec2 min{INFINITY};
  Vec2 max{-INFINITY};
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec4 clip = toClip * Vec4(local.Min() + local.Size() * corner, 0, 1);
    // A corner level with the camera or behind it has no usable pixel, so the whole view is taken
    // as the area.
    if (clip.w <= 0) return _view;
    const Vec2 pixel = _camera ? (Vec2(clip) / clip.w + 1.F) * 0.5F * _view.Size() : Vec2(clip);
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return Rect::FromCorners(min, max);
}

Painter::Brush Painter::BrushFor(const PaintItem& item) const {
  Brush brush{.scissor = _view};
  for (const Ref<RectMask>& mask : item.masks) {
    const Rect area = PixelArea(mask->Opening(), mask->GetTransform());
    brush.scissor = Intersection(brush.scissor,
                                 Rect::FromCorners(glm::round(area.Min()), glm::round(area.Max())));
    // The scissor can cut only upright, hard-edged rects on the screen. Masks come outermost
    // first, so the last one assigned is the innermost; the others still narrow the scissor.
    if (_isInWorld || mask.As<Mask>() || mask->softness != Vec2(0) ||
        !IsUpright(mask->GetTransform(), *item.root)) {
      brush.shapedMask = mask;
    }
  }
  return brush;
}

bool Painter::HidesEverything(const PaintItem& item) const {
  if (_isInWorld || !item.graphic || !item.masks.empty() || item.alpha < 1) return false;
  const Transform& transform = item.graphic->GetTransform();
  const Rect area = PixelArea(item.graphic->CurrentMesh().Extent(), transform);
  // Less than a whole pixel may stay bare on each axis. The area is a bounding box, so a turned
  // picture could leave its corners open and is refused.
  const Vec2 uncovered = _view.Size() - Intersection(area, _view).Size();
  if (uncovered.x > 0.5F || uncovered.y > 0.5F || !IsUpright(transform, *item.root)) return false;
  // Called for its effect on the graphic, since IsSolid answers for one that has its texture.
  item.graphic->TextureFor(Canvas::PixelsPerUnit(transform));
  return IsSolid(item);
}

void Painter::AddGraphic(const PaintItem& item) {
  Graphic& graphic = *item.graphic;
  const Color tint = graphic.Tint() * kWhite.WithAlpha(item.alpha);
  if (tint.a < kInvisibleAlpha) return KeepLive(item);
  const UiMesh& mesh = graphic.CurrentMesh();
  const Transform& transform = graphic.GetTransform();
  const Rect area = PixelArea(mesh.Extent(), transform);
  Brush brush = BrushFor(item);
  if (mesh.indices.empty() || !Overlap(area, brush.scissor)) return KeepLive(item);

  brush.texture = graphic.TextureFor(Canvas::PixelsPerUnit(transform));
  brush.material = graphic.material;
  // A shaped mask can leave pixels half clear, so even a solid graphic has to blend under one.
  if (IsSolid(item) && !brush.shapedMask) brush.blend = Blend::Opaque;
  AddMesh(GeometryFor(brush, area), mesh, transform.LocalToWorld(), tint);

  const Ref<ShineEffect> shine = graphic.GetComponent<ShineEffect>();
  const UiMesh lit = shine && shine->IsActiveAndEnabled() ? shine->LitPart(mesh) : UiMesh{};
  if (lit.indices.empty()) return;
  // The shine adds light over the same area. That area meets the graphic's own batch, so
  // GeometryFor cannot place the lit part beneath it.
  brush.blend = Blend::Additive;
  AddMesh(GeometryFor(brush, area), lit, transform.LocalToWorld(), kWhite.WithAlpha(tint.a));
}

void Painter::AddParticles(const PaintItem& item) {
  Geometry quads;
  item.particles->AppendQuads(quads, item.root->GetTransform().Rotation());
  Brush brush = BrushFor(item);
  if (quads.indices.empty() || !Overlap(_view, brush.scissor)) return;

  brush.texture = item.particles->texture;
  brush.blend = item.particles->blend;
  // No tighter bounds are worked out, so the particles claim the whole scissor, and a later item
  // that overlaps it cannot slip beneath them.
  GeometryFor(brush, brush.scissor).Append(quads, Mat4(1), kWhite.WithAlpha(item.alpha));
}

// Searches from the newest batch back. One with the same brush is joined even where items overlap,
// as its geometry keeps their order. One with another brush that overlaps the area ends the
// search, and a new batch goes on top. So text clear of an icon can join older text below that
// icon, while text over the icon cannot. The reference lasts until the next call, which may move
// the batches.
Geometry& Painter::GeometryFor(const Brush& brush, const Rect& area) {
  const auto oldest = _batches.rbegin() + std::min<int>(_batches.size(), kBatchesSearched);
  const auto stop = std::find_if(_batches.rbegin(), oldest, [&](const Batch& batch) {
    return batch.brush == brush || std::ranges::any_of(batch.areas, [&](const Rect& other) {
             return Overlap(area, other);
           });
  });
  Batch& batch = stop != oldest && stop->brush == brush ? *stop : _batches.emplace_back(brush);
  batch.areas.push_back(area);
  return batch.geometry;
}

PropertyBlock Painter::MaskProperties(const RectMask& mask) const {
  Mat4 toWorld = mask.GetTransform().LocalToWorld();
  // The plain forward direction replaces the z column, so that a scale of 0 along z does not make
  // the matrix impossible to invert.
  toWorld[2] = Vec4(mask.GetTransform().Forward(), 0);
  const float pixelsPerUnit = Canvas::PixelsPerUnit(mask.GetTransform());

  PropertyBlock properties;
  properties.SetMatrix("_WorldToMask", glm::inverse(toWorld));
  properties.SetVector("_MaskOpening", Corners(mask.Opening()));
  // The fade is at least one pixel wide: at 2 pixels per unit, a softness of 0 becomes 0.5.
  properties.SetVector("_MaskSoftness", {glm::max(mask.softness, 1 / pixelsPerUnit), 0, 0});

  const Ref<Image> shape = dynamic_cast<const Mask*>(&mask) ? mask.GetComponent<Image>() : nullptr;
  const bool hasShape = shape && shape->GetSprite();
  properties.SetVector("_MaskPicture", Corners(hasShape ? shape->PictureRect() : mask.Opening()));
  if (!hasShape) return properties;
  properties.SetTexture("_MaskTex", shape->TextureFor(pixelsPerUnit));
  if (shape->DrawnBorder() != Padding{}) {
    const Sprite& sprite = *shape->GetSprite();
    properties.SetVector("_MaskBorder", Edges(shape->DrawnBorder()));
    properties.SetVector("_MaskUvBorder",
                         Edges(sprite.Border()) / Vec4(sprite.Size(), sprite.Size()));
  }
  return properties;
}

void Painter::Draw(const Batch& batch) const {
  const Brush& brush = batch.brush;
  DrawOptions options{.texture = brush.texture.get(), .state = RenderState::Flat()};
  // A material that blends decides for itself; an opaque one leaves the choice to the brush.
  const bool hasOwnBlend = brush.material && brush.material->state.blend != Blend::Opaque;
  options.state->blend = hasOwnBlend ? brush.material->state.blend : brush.blend;
  options.state->depthTest = _isInWorld;
  if (brush.scissor != _view) options.scissor = brush.scissor;

  std::shared_ptr<Material> material = brush.material;
  // Declared outside the branch because the options only point to it, and it must live until the
  // draw call.
  PropertyBlock maskProperties;
  if (!material && brush.shapedMask) {
    material = Content::Load<Material>("materials/canvas_masked.json");
    maskProperties = MaskProperties(*brush.shapedMask);
    options.properties = &maskProperties;
  }
  Graphics::DrawTriangles(batch.geometry.vertices, batch.geometry.indices,
                          material ? *material : Graphics::FlatMaterial(), options);
}

}  // namespace sandfin
