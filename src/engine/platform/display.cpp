/*
 * Keeps the layout size and the insets, and works out the safe area from both on each call, so
 * they may be set in either order.
 */
#include "engine/platform/display.h"

namespace sandfin::Display {
namespace {

Vec2Int currentSize{1280, 720};
Vec4 safeInsets{0};

}  // namespace

Vec2Int Size() { return currentSize; }

void SetSize(Vec2Int size) { currentSize = glm::max(size, 1); }

Rect SafeArea() {
  const Vec2 min(safeInsets.x, safeInsets.y);
  // Insets of 40, 0, 40 and 20 on 1280 by 720 leave (40, 0) to (1240, 700). Insets wider than the
  // surface give an empty area, not a negative one.
  return Rect::FromCorners(min,
                           glm::max(min, Vec2(currentSize) - Vec2(safeInsets.z, safeInsets.w)));
}

void SetSafeInsets(Vec4 insets) { safeInsets = insets; }

}  // namespace sandfin::Display
