/*
 * Sets the safe area's share of the display as anchors; the rectangle's own offsets remain as
 * margins.
 */
#include "engine/canvas/safe_area.h"

#include "engine/platform/display.h"

namespace sandfin {

void SafeArea::OnFrame() {
  const Rect safe = Display::SafeArea();
  const Vec2 display = Display::Size();
  GetRect().SetAnchors(safe.Min() / display, safe.Max() / display);
}

}  // namespace sandfin
