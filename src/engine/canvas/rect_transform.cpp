/*
 * Turns anchors, pivot, offset and size into a local position and a rect around the pivot. The
 * setters change those inputs and end in Place, which works out both results and passes a changed
 * rect on to the children. A position set directly goes the other way, through OnLocalPositionSet,
 * which solves for the offset. The last position that agreed with the inputs is kept in _placedAt,
 * which is how OnFieldsChanged notices a move.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/core/json.h"
#include "engine/render/camera.h"

namespace sandfin {
namespace {

/// The nine alignments in their order, and then the ways to stretch.
enum class AnchorPreset {
  // clang-format off
  TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
  Fill, FillTop, FillMiddle, FillBottom, FillLeft, FillCenter, FillRight,
  // clang-format on
};

// The first nine presets are cast to Alignment and the rest index kStretched, so none of these
// orders can change alone. A stretched entry is x, y, width, height: FillTop spans the full width
// at y 1 with no height.
Rect AnchorsOf(AnchorPreset preset) {
  constexpr Rect kStretched[] = {{0, 0, 1, 1}, {0, 1, 1, 0},    {0, 0.5F, 1, 0}, {0, 0, 1, 0},
                                 {0, 0, 0, 1}, {0.5F, 0, 0, 1}, {1, 0, 0, 1}};
  const int stretch = static_cast<int>(preset) - static_cast<int>(AnchorPreset::Fill);
  if (stretch >= 0) return kStretched[stretch];
  const Vec2 point = AlignmentPoint(static_cast<Alignment>(preset));
  return Rect::FromCorners(point, point);
}

template <class T>
T ReadKey(const Json& record, const char* key, Reader& reader) {
  T value{};
  const auto place = reader.Enter(key);
  ValueTypeOf<T>().Read(&value, record[key], reader);
  return value;
}

void ReadPadding(Padding& padding, const Json& json, Reader& reader) {
  Vec4 edges{0};
  ValueTypeOf<Vec4>().Read(&edges, json, reader);
  padding = {edges.x, edges.y, edges.z, edges.w};
}

}  // namespace

// Counts three to a row from the top: index 5 is column 2 of row 1, which gives (1, 0.5).
Vec2 AlignmentPoint(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, 2 - index / 3) * 0.5F;
}

void Padding::Describe(Type<Padding>& type) {
  type.Field("left", &Padding::left)
      .Field("top", &Padding::top)
      .Field("right", &Padding::right)
      .Field("bottom", &Padding::bottom)
      .ReadWith(ReadPadding);
}

Rect Padding::Shrink(const Rect& rect) const {
  return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
}

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Base<Transform>()
      .Field("anchorMin", &RectTransform::_anchorMin)
      .Field("anchorMax", &RectTransform::_anchorMax)
      .Field("pivot", &RectTransform::_pivot)
      .Field("offset", &RectTransform::_anchoredPosition)
      .Field("size", &RectTransform::_sizeDelta)
      .ReadWith(Read);
}

void RectTransform::Read(RectTransform& rect, const Json& json, Reader& reader) {
  if (!json.is_object()) reader.FailExpecting("a RectTransform", json);
  const auto isStretched = [&](int axis) { return rect._anchorMin[axis] != rect._anchorMax[axis]; };

  if (json.contains("anchor")) {
    const Rect anchors = AnchorsOf(ReadKey<AnchorPreset>(json, "anchor", reader));
    rect._anchorMin = anchors.Min();
    rect._anchorMax = anchors.Max();
    rect._pivot = anchors.Center();
  }
  // Anchors are read ahead of the other fields to learn which axes stretch. Those start with no
  // offset and no size difference, and an explicit offset or size in the later loop still wins.
  if (json.contains("anchor") || json.contains("anchorMin") || json.contains("anchorMax")) {
    for (const char* key : {"anchorMin", "anchorMax"}) {
      if (json.contains(key)) rect.GetType().ReadField(RecordOf(rect), key, json[key], reader);
    }
    for (int axis = 0; axis < 2; ++axis) {
      if (isStretched(axis)) rect._sizeDelta[axis] = rect._anchoredPosition[axis] = 0;
    }
  }
  for (const auto& [key, value] : json.items()) {
    if (key == "anchor" || key == "margins") continue;
    rect.GetType().ReadField(RecordOf(rect), key, value, reader);
  }
  if (!json.contains("margins")) return;

  // Margins come last, as they need the final anchors and pivot, and they replace offset and size
  // on stretched axes alone. With left 10, right 30 and pivot 0.5, the size becomes -40 and the
  // position 10 - 20 = -10.
  const auto margins = ReadKey<Padding>(json, "margins", reader);
  const Vec2 position = Vec2(margins.left, margins.bottom) - margins.Total() * rect._pivot;
  for (int axis = 0; axis < 2; ++axis) {
    if (!isStretched(axis)) continue;
    rect._sizeDelta[axis] = -margins.Total()[axis];
    rect._anchoredPosition[axis] = position[axis];
  }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _anchoredPosition = position;
  Place();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  _sizeDelta = size;
  Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  _sizeDelta = max - min;
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::Stretch() {
  _anchorMin = Vec2(0);
  _anchorMax = Vec2(1);
  SetOffsets(Vec2(0), Vec2(0));
}

void RectTransform::SetSize(RectAxis axis, float size) {
  // Size is stored as a difference from the anchors' span: across 300, a width of 200 is kept as
  // -100, and stretched anchors change the width again when the parent is resized.
  _sizeDelta[IndexOf(axis)] = size - AnchorRect().Size()[IndexOf(axis)];
  Place();
}

void RectTransform::SetInsetFromEdge(RectEdge edge, float inset, float size) {
  const int axis = edge == RectEdge::Left || edge == RectEdge::Right ? 0 : 1;
  const bool isFarEdge = edge == RectEdge::Right || edge == RectEdge::Top;
  _anchorMin[axis] = _anchorMax[axis] = isFarEdge ? 1 : 0;
  _sizeDelta[axis] = size;
  // From the right with inset 10, size 100 and pivot 0.5, the position is -110 + 50 = -60, so the
  // rect runs from -110 to -10.
  _anchoredPosition[axis] = (isFarEdge ? -inset - size : inset) + size * _pivot[axis];
  Place();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Vec2 min = _rect.Min();
  const Vec2 max = _rect.Max();
  return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
          TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::PixelRect() const {
  const Ref<Canvas> canvas = Canvas::RootOf(*this);
  Vec2 min{INFINITY};
  Vec2 max{-INFINITY};
  for (const Vec3& corner : WorldCorners()) {
    const Vec2 pixel = canvas ? canvas->WorldToPixel(corner) : Vec2(corner);
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  return Rect::FromCorners(min, max);
}

std::optional<Vec2> RectTransform::PixelToLocal(Vec2 pixel, Ref<Camera> camera) const {
  const Ref<Canvas> canvas = Canvas::RootOf(*this);
  const Ray ray = camera   ? camera->ScreenPointToRay(pixel)
                  : canvas ? canvas->PixelToRay(pixel)
                           : Ray{{pixel, 0}};

  // Solves origin + x * right + y * up = a point on the ray, which needs no scale along z.
  const Mat4& toWorld = LocalToWorld();
  // The third unknown is the distance along the ray, with its sign turned, and is dropped from the
  // result.
  const glm::mat3 system{Vec3(toWorld[0]), Vec3(toWorld[1]), ray.direction};
  // There is no single answer when the ray runs along the plane or an axis is scaled to 0.
  if (std::abs(glm::determinant(system)) < 1e-14F) return std::nullopt;
  return Vec2(glm::inverse(system) * (ray.origin - Position()));
}

bool RectTransform::ContainsPixel(Vec2 pixel) const {
  const std::optional<Vec2> local = PixelToLocal(pixel);
  return local && _rect.Contains(*local);
}

void RectTransform::OnFieldsChanged() {
  Transform::OnFieldsChanged();
  // Place overwrites the local position, so one that differs from the last placed is first turned
  // into an offset, or the move would be lost.
  const bool wasMovedByClip = !Owner().IsTemplate() && Vec2(LocalPosition()) != _placedAt;
  if (wasMovedByClip) OnLocalPositionSet();
  Place();
}

void RectTransform::OnLocalPositionSet() {
  const Rect anchors = AnchorRect();
  _placedAt = LocalPosition();
  // This is the sum in Place solved for the offset; the two must change together.
  _anchoredPosition = _placedAt - anchors.Min() - anchors.Size() * _pivot;
}

// The offset stays as it is and now counts from the new parent's anchors, whatever Keep asks for.
void RectTransform::OnParentChanged(Keep) { Place(); }

void RectTransform::OnChildrenChanged() { Layout::MarkDirty(*this); }

Rect RectTransform::AnchorRect() const {
  const Ref<RectTransform> parent = ParentRect();
  const Rect area = parent ? parent->_rect : Rect{};
  return Rect::FromCorners(area.Min() + area.Size() * _anchorMin,
                           area.Min() + area.Size() * _anchorMax);
}

void RectTransform::Place() {
  const Rect anchors = AnchorRect();
  // In a parent from -100 to 100 with anchors 0 and 1, pivot 0.5, offset -10 and size -40, the
  // position is -10 and the rect runs from -80 to 80.
  _placedAt = anchors.Min() + anchors.Size() * _pivot + _anchoredPosition;
  DriveLocalPosition({_placedAt, LocalPosition().z});

  const Vec2 size = anchors.Size() + _sizeDelta;
  const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
  // Children depend on this rect and not on where it sits, so a mere move stops here. The new rect
  // must be stored before they are placed, since their AnchorRect reads it.
  if (std::exchange(_rect, rect) == rect) return;

  Layout::MarkDirty(*this);
  for (const Ref<Transform>& child : Children()) {
    const Ref<RectTransform> childRect = child.As<RectTransform>();
    if (!childRect) continue;
    childRect->Place();
    Layout::MarkDirty(*childRect);
  }
}

RectTransform& RectComponent::GetRect() const {
  if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) return *rect;
  throw DataError(
      Format("{}: a {} needs a RectTransform", GetTransform().Path(), GetType().Name()));
}

}  // namespace sandfin
