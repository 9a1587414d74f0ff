#pragma once

#include "engine/canvas/rect_transform.h"

namespace sandfin {

/// Cuts its descendants to its rectangle, for the eye and for the pointer. A canvas that overrides
/// sorting escapes the masks above it.
class RectMask : public RectComponent {
 public:
  static void Describe(Type<RectMask>& type);

  /// What is let through, in the object's own space.
  Rect Opening() const { return padding.Shrink(GetRect().LocalRect()); }
  bool ContainsPixel(Vec2 pixel) const;

  Padding padding;
  Vec2 softness{0};  ///< How far inside the edges things start to fade, along each axis.
};

/// Also cuts them to the shape of the `Image` on its object. Of nested masks, the outer ones cut
/// only by their rectangles.
class Mask : public RectMask {
 public:
  static void Describe(Type<Mask>& type);

  bool showGraphic = true;
};

}  // namespace sandfin
