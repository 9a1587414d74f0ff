#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace sandfin {

class Camera;

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

/// One of the nine places in a rectangle.
enum class Alignment {
  // clang-format off
  TopLeft,    Top,    TopRight,
  Left,       Center, Right,
  BottomLeft, Bottom, BottomRight,
  // clang-format on
};

/// The place as a share of the rectangle's size, from its bottom left.
Vec2 AlignmentPoint(Alignment alignment);

/// The index of the axis in a vector.
constexpr int IndexOf(RectAxis axis) { return static_cast<int>(axis); }

/// Distances inwards from four edges. Content writes [left, top, right, bottom], or one number.
struct Padding {
  static void Describe(Type<Padding>& type);

  /// What both edges take together.
  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const;
  bool operator==(const Padding&) const = default;

  float left = 0, top = 0, right = 0, bottom = 0;
};

/// A transform that is a rectangle anchored in its parent's, with y up. Its place and size follow
/// every change at once, also on inactive objects; only layout groups wait for the frame's end.
class RectTransform : public Transform {
 public:
  static void Describe(Type<RectTransform>& type);

  /// Shares of the parent's rectangle. Setting them keeps the anchored position and size delta.
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);

  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);

  /// How much larger the rectangle is than the space between its anchors.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 size);

  /// Sets the distances from each anchor to the corner that belongs to it.
  void SetOffsets(Vec2 min, Vec2 max);

  /// Covers the parent exactly.
  void Stretch();

  /// The rectangle in the object's own space, whose origin is the pivot.
  Rect LocalRect() const { return _rect; }
  Vec2 Size() const { return _rect.Size(); }

  /// Gives the rectangle this extent, and keeps its anchors.
  void SetSize(RectAxis axis, float size);

  /// Anchors the rectangle to one edge of its parent, this far inside it.
  void SetInsetFromEdge(RectEdge edge, float inset, float size);

  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;

  /// The box round the rectangle on the display, in pixels from the bottom left.
  Rect PixelRect() const;

  /// Where a pixel falls in the object's own space; none when its plane is seen edge on. Without a
  /// camera, that of the object's canvas is used.
  std::optional<Vec2> PixelToLocal(Vec2 pixel, Ref<Camera> camera = nullptr) const;
  bool ContainsPixel(Vec2 pixel) const;

  Ref<RectTransform> ParentRect() const { return Parent().As<RectTransform>(); }

  void OnFieldsChanged() override;

 private:
  static void Read(RectTransform& rect, const Json& json, Reader& reader);

  void OnLocalPositionSet() override;
  void OnParentChanged(Keep keep) override;
  void OnChildrenChanged() override;

  /// The space between the anchors, in the parent's own space.
  Rect AnchorRect() const;
  void Place();

  Vec2 _anchorMin{0.5F};
  Vec2 _anchorMax{0.5F};
  Vec2 _pivot{0.5F};
  Vec2 _anchoredPosition{0};
  Vec2 _sizeDelta{100};

  Rect _rect{-50, -50, 100, 100};
  Vec2 _placedAt{0};
};

/// A component that needs its object to have a `RectTransform`.
class RectComponent : public Component {
 public:
  /// Throws `DataError` when the object has a plain transform.
  RectTransform& GetRect() const;
};

}  // namespace sandfin
