#pragma once

#include "engine/canvas/scroll_rect.h"

namespace sandfin {

/// A scroll view inside another, which hands over the drags that start along the outer one's axis.
class NestedScrollRect : public ScrollRect {
 public:
  void OnCreate() override;
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  static Ref<ScrollRect> GetScrollParent(const Transform& transform);
  bool IsPotentialParentDrag(Vec2 delta) const;

  Ref<ScrollRect> _parentScroll;
  bool _draggingParent = false;
};

}  // namespace sandfin
