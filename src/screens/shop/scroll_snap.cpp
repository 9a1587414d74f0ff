/*
 * Keeps a scroll view resting on one of its items. Each frame the item list is rebuilt if the
 * content's children changed, the scrollbar's value is matched to the nearest item, and a snap
 * begins if no pointer is held and no glide or snap is under way. A snap waits a moment, then uses
 * the same glide as the smooth scroll calls. A new scroll first stops the running glide and the
 * waiting snap, so that they don't go on writing to the scrollbar.
 */
#include "screens/shop/scroll_snap.h"

#include "engine/canvas/scroll_rect.h"
#include "engine/platform/input.h"

namespace sandfin {

void ScrollSnap::Describe(Type<ScrollSnap>& type) {
  using ToItem = void (ScrollSnap::*)(int);
  type.Field("_scrollbar", &ScrollSnap::_scrollbar)
      .Field("_initialPos", &ScrollSnap::_initialPos)
      .Field("_smoothScrollDuration", &ScrollSnap::_smoothScrollDuration)
      .Field("_smoothSnapDuration", &ScrollSnap::_smoothSnapDuration)
      .Field("_snapDelayDuration", &ScrollSnap::_snapDelayDuration)
      .Field("_snapDistanceThreshold", &ScrollSnap::_snapDistanceThreshold)
      .Handler("ScrollToItem", &ScrollSnap::ScrollToItem)
      .Handler("ScrollToNextItem", &ScrollSnap::ScrollToNextItem)
      .Handler("ScrollToPreviousItem", &ScrollSnap::ScrollToPreviousItem)
      .Handler("SmoothScrollToItem", static_cast<ToItem>(&ScrollSnap::SmoothScrollToItem))
      .Handler("SmoothScrollToNextItem", &ScrollSnap::SmoothScrollToNextItem)
      .Handler("SmoothScrollToPreviousItem", &ScrollSnap::SmoothScrollToPreviousItem);
}

void ScrollSnap::OnCreate() {
  _scrollRect = GetComponent<ScrollRect>();
  SetupItems();
}

Ref<RectTransform> ScrollSnap::_pContent() const { return _scrollRect->content; }

bool ScrollSnap::_pSnapped() const {
  return std::abs(_nearestPos - _scrollbar->Value()) <= _snapDistanceThreshold;
}

void ScrollSnap::SetupItems() {
  _itemCount = _pContent()->ChildCount();
  // Five items lie 0.25 apart, at 0, 0.25, 0.5, 0.75 and 1. The max keeps a single item or an
  // empty list from dividing by zero.
  _distance = 1 / static_cast<float>(std::max(_itemCount - 1, 1));
  _items.clear();
  _posses.clear();
  for (const Ref<Transform>& child : _pContent()->Children()) {
    _posses.push_back(static_cast<float>(_items.size()) * _distance);
    _items.push_back(child.As<RectTransform>());
  }
  // A list that shrank may have lost the nearest item, and FindNearest indexes _posses with this
  // even when no position matches.
  if (!IsIndexInRange(_nearestIndex)) _nearestIndex = 0;
}

// Ids are compared in order, so a reordered child counts as a change too.
bool ScrollSnap::HaveItemsChanged() const {
  return !std::ranges::equal(_items, _pContent()->Children(), {}, &Ref<RectTransform>::Id,
                             &Ref<Transform>::Id);
}

void ScrollSnap::OnFrame() {
  if (HaveItemsChanged()) SetupItems();
  if (!_pHasItem() || !_scrollbar) return;

  FindNearest();
  if (Input::IsPointerHeld()) {
    ClearSmoothScrolling();
    _snapping = false;
  } else if (!_smoothScrolling && !_snapping && !_pSnapped()) {
    SnapToNearest();
  }
  // Selection follows the nearest item even in mid-drag, so next and previous count from what is
  // in view.
  SelectItem(_nearestIndex);
}

void ScrollSnap::FindNearest() {
  _scrollPos = _scrollbar->Value();
  // With five items, 0.3 is within 0.125 of 0.25 and gives index 1. A tie goes to the earlier
  // item, and a value near no item keeps the last index.
  const auto nearest = std::ranges::find_if(
      _posses, [this](float position) { return std::abs(_scrollPos - position) <= _distance / 2; });
  if (nearest != _posses.end()) _nearestIndex = static_cast<int>(nearest - _posses.begin());
  _nearestPos = _posses[_nearestIndex];
}

void ScrollSnap::SnapToNearest() {
  _snapping = true;
  _snapRoutine.Stop();
  _snapRoutine = Snap();
}

Routine ScrollSnap::Snap() {
  co_await Delay(_snapDelayDuration, Clock::Real);
  // _nearestPos is read after the delay, so the target follows a fling that ran on meanwhile.
  SmoothScrollTo(_nearestPos, _smoothSnapDuration);
}

Routine ScrollSnap::Glide(float target, float duration) {
  _smoothScrolling = true;
  for (float t = 0; t <= 1;) {
    // A duration of zero makes t 2 on the first pass, which smoothstep clamps to 1, so the bar
    // lands on the target in one step.
    t += duration > 0 ? Time::Delta() / duration : 2;
    _scrollbar->SetValue(Lerp(_scrollbar->Value(), target, glm::smoothstep(0.0F, 1.0F, t)));
    co_await NextFrame();
  }
  _smoothScrolling = false;
  OnSmoothScrollEnded();
}

void ScrollSnap::SmoothScrollTo(float position, std::optional<float> duration) {
  StopMoving();
  _smoothScrollRoutine = Glide(Clamp01(position), duration.value_or(_smoothScrollDuration));
}

void ScrollSnap::ScrollTo(float position) {
  StopMoving();
  _scrollbar->SetValue(Clamp01(position));
}

void ScrollSnap::OnInitialPosChanged() {
  if (_scrollbar && _scrollbar->Value() != _initialPos) ScrollTo(_initialPos);
}

void ScrollSnap::ScrollToItem(int index) {
  if (IsIndexInRange(index)) ScrollTo(GetScrollPositionOfItem(index));
}

void ScrollSnap::SmoothScrollToItem(int index, float duration) {
  if (IsIndexInRange(index)) SmoothScrollTo(GetScrollPositionOfItem(index), duration);
}

void ScrollSnap::ClearSmoothScrolling() {
  _smoothScrollRoutine.Stop();
  _smoothScrolling = false;
}

void ScrollSnap::ClearSnapping() {
  _snapRoutine.Stop();
  _snapping = false;
}

void ScrollSnap::StopMoving() {
  ClearSmoothScrolling();
  ClearSnapping();
}

}  // namespace sandfin
