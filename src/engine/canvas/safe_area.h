#pragma once

#include "engine/canvas/rect_transform.h"

namespace sandfin {

/// Keeps its rectangle's anchors on the display's safe area. Its parent should fill the canvas.
class SafeArea : public RectComponent {
 public:
  void OnEnable() override { OnFrame(); }
  void OnFrame() override;
};

}  // namespace sandfin
