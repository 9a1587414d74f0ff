#include "ui/layout/nested_scroll_rect.h"

namespace sandfin {

void NestedScrollRect::OnCreate() {
  ScrollRect::OnCreate();
  _parentScroll = GetScrollParent(GetTransform());
}

Ref<ScrollRect> NestedScrollRect::GetScrollParent(const Transform& transform) {
  const Ref<Transform> parent = transform.Parent();
  return parent ? parent->GetComponentInParent<ScrollRect>() : nullptr;
}

bool NestedScrollRect::IsPotentialParentDrag(Vec2 delta) const {
  if (!_parentScroll) return false;
  if (_parentScroll->horizontal == _parentScroll->vertical) return true;
  const Vec2 reach = glm::abs(delta);
  return _parentScroll->horizontal ? reach.x > reach.y : reach.x < reach.y;
}

void NestedScrollRect::OnPotentialDrag(const PointerEvent& event) {
  ScrollRect::OnPotentialDrag(event);
  if (_parentScroll) _parentScroll->OnPotentialDrag(event);
}

void NestedScrollRect::OnBeginDrag(const PointerEvent& event) {
  _draggingParent = IsPotentialParentDrag(event.delta);
  if (_draggingParent) return _parentScroll->OnBeginDrag(event);
  ScrollRect::OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const PointerEvent& event) {
  if (_draggingParent && _parentScroll) return _parentScroll->OnDrag(event);
  ScrollRect::OnDrag(event);
}

void NestedScrollRect::OnEndDrag(const PointerEvent& event) {
  ScrollRect::OnEndDrag(event);
  if (std::exchange(_draggingParent, false) && _parentScroll) _parentScroll->OnEndDrag(event);
}

}  // namespace sandfin
