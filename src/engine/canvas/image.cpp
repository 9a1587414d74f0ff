/*
 * Builds the mesh of a sprite as nine slices, a cropped quad or a plain quad, then cuts it down to
 * the filled part. `Shown` picks the sprite that is drawn, while the size given to layout is that
 * of `_sprite`. `PictureRect` and `SliceScale` serve both the mesh and the choice of texture, so
 * the raster's detail follows the size at which the picture appears. The setters build nothing
 * themselves: they mark the mesh for the next `CurrentMesh`.
 */
#include "engine/canvas/image.h"

namespace sandfin {
namespace {

Vec2 ClockDirection(float degrees) {
  return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
}

/// The part of the mesh that a clock's hand sweeps from one angle to a larger one.
UiMesh Sector(const UiMesh& mesh, Vec2 center, float from, float to) {
  // Two cuts through the centre leave at most a half turn, so a wider sweep is put together from
  // parts: 270 degrees becomes 179 and 91.
  if (to - from > 180) {
    UiMesh halves = Sector(mesh, center, from, from + 179);
    halves.Append(Sector(mesh, center, from + 179, to));
    return halves;
  }
  // Each direction points to the side that is kept. From 0 to 90 degrees, the first cut keeps the
  // right half and the second the top half, which leaves the top right quarter.
  return mesh.Clipped(center, ClockDirection(from + 90)).Clipped(center, ClockDirection(to - 90));
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::_sprite)
      .Field("fit", &Image::_fit)
      .Field("borderScale", &Image::_borderScale)
      .Field("fill", &Image::_fill)
      .Field("fillAmount", &Image::_fillAmount)
      .Field("fillAngle", &Image::_fillAngle);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (std::exchange(_sprite, sprite) != sprite) OnFieldsChanged();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  if (std::exchange(_overrideSprite, sprite) != sprite) MarkMeshDirty();
}

void Image::SetFillAmount(float amount) {
  // Compared after clamping, so going from 1 to 1.5 rebuilds nothing.
  if (std::exchange(_fillAmount, Clamp01(amount)) != Clamp01(amount)) MarkMeshDirty();
}

void Image::SetFill(ImageFill fill, float startAngle) {
  _fill = fill;
  _fillAngle = startAngle;
  MarkMeshDirty();
}

void Image::SetFit(ImageFit fit) {
  _fit = fit;
  MarkMeshDirty();
}

Rect Image::PictureRect() const {
  const Rect rect = GetRect().LocalRect();
  if (!Shown() || _fit == ImageFit::Stretch) return rect;
  const Vec2 scales = rect.Size() / Shown()->Size();
  const auto [smaller, larger] = std::minmax(scales.x, scales.y);
  // In a rectangle of 200 by 100, a sprite of 50 by 50 has scales 4 and 2: contained it is 100 by
  // 100, covering it is 200 by 200.
  const Vec2 half = Shown()->Size() * (_fit == ImageFit::Contain ? smaller : larger) * 0.5F;
  return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

bool Image::IsSliced() const {
  return Shown() && _fit == ImageFit::Stretch && Shown()->Border() != Padding{};
}

float Image::SliceScale() const {
  const Vec2 size = GetRect().Size();
  const Vec2 borders = Shown()->Border().Total();

  // A picture that is sliced along one axis only keeps the shape of its ends.
  if (borders.y == 0) return size.y / Shown()->Size().y;
  if (borders.x == 0) return size.x / Shown()->Size().x;
  // Lowers the scale until opposite borders fit: borders of 40 in a width of 30 are drawn at 0.75
  // at most.
  return std::min({_borderScale, size.x / borders.x, size.y / borders.y});
}

Padding Image::DrawnBorder() const {
  if (!IsSliced()) return {};
  const Padding& border = Shown()->Border();
  // When one axis has no borders, `SliceScale` looks at that axis alone, so the borders of the
  // other are capped here. The floor of 1e-3 avoids a division by zero.
  const Vec2 room = GetRect().Size() / glm::max(border.Total(), Vec2(1e-3F));
  const Vec2 scale = glm::min(Vec2(SliceScale()), room);
  return {border.left * scale.x, border.top * scale.y, border.right * scale.x,
          border.bottom * scale.y};
}

std::shared_ptr<Texture> Image::TextureFor(float pixelsPerUnit) {
  if (!Shown()) return nullptr;
  const Vec2 scales = IsSliced() ? Vec2(SliceScale()) : PictureRect().Size() / Shown()->Size();

  // A picture that is pulled far out of shape is a shade or a line, and needs no more detail.
  const auto [smaller, larger] = std::minmax(scales.x, scales.y);
  return Shown()->Raster(std::min(larger, smaller * 2) * pixelsPerUnit);
}

bool Image::IsOpaque() const { return _fillAmount >= 1 && (!Shown() || Shown()->IsOpaque()); }

LayoutSize Image::Measure(RectAxis axis) {
  if (!_sprite || IsSliced()) return {};
  return {.preferred = _sprite->Size()[IndexOf(axis)]};
}

void Image::BuildMesh(UiMesh& mesh) {
  const Rect rect = GetRect().LocalRect();
  if (rect.width <= 0 || rect.height <= 0 || _fillAmount <= 0) return;

  if (IsSliced()) {
    AddSlices(mesh);
  } else if (_fit == ImageFit::Cover) {
    const Vec2 shown = rect.Size() / PictureRect().Size();
    // The crop is made in texture coordinates: when half of the picture's height fits, v runs from
    // 0.25 to 0.75.
    mesh.AddQuad(rect, Rect::FromCorners(0.5F - shown * 0.5F, 0.5F + shown * 0.5F));
  } else {
    mesh.AddQuad(PictureRect());
  }
  if (_fillAmount < 1) mesh = Filled(mesh);
}

void Image::AddSlices(UiMesh& mesh) const {
  const Rect outer = GetRect().LocalRect();
  const Rect inner = DrawnBorder().Shrink(outer);
  const Vec2 size = Shown()->Size();
  const Rect middle = Shown()->Border().Shrink({0, 0, size.x, size.y});
  const Vec2 lines[] = {outer.Min(), inner.Min(), inner.Max(), outer.Max()};
  // Positions follow the scaled borders but these follow the sprite's own, so only the middle
  // cells take up a change of shape.
  const Vec2 uvs[] = {Vec2(0), middle.Min() / size, middle.Max() / size, Vec2(1)};

  const auto cell = [](const Vec2* at, int x, int y) {
    return Rect::FromCorners({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect place = cell(lines, x, y);
      if (place.width > 0 && place.height > 0) mesh.AddQuad(place, cell(uvs, x, y));
    }
  }
}

UiMesh Image::Filled(const UiMesh& whole) const {
  // Taken from the mesh and not the rectangle, so a contained picture starts to fill at its own
  // edge.
  const Rect area = whole.Extent();
  const Vec2 fromMin = area.Min() + area.Size() * _fillAmount;
  const Vec2 fromMax = area.Max() - area.Size() * _fillAmount;
  const float sweep = 360 * _fillAmount;
  switch (_fill) {
    case ImageFill::FromLeft: return whole.Clipped(fromMin, {-1, 0});
    case ImageFill::FromRight: return whole.Clipped(fromMax, {1, 0});
    case ImageFill::FromBottom: return whole.Clipped(fromMin, {0, -1});
    case ImageFill::FromTop: return whole.Clipped(fromMax, {0, 1});
    case ImageFill::Clockwise: return Sector(whole, area.Center(), _fillAngle, _fillAngle + sweep);
    case ImageFill::Anticlockwise:
      return Sector(whole, area.Center(), _fillAngle - sweep, _fillAngle);
  }
  return whole;
}

}  // namespace sandfin
