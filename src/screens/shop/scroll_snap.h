#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class RectTransform;
class ScrollRect;
class Scrollbar;

/// Settles the horizontal scroll view beside it on the nearest of its content's children.
/// Positions are the scrollbar's: 0 at the first item and 1 at the last.
class ScrollSnap : public Component {
 public:
  static void Describe(Type<ScrollSnap>& type);

  void ScrollTo(float position);
  void SmoothScrollTo(float position, std::optional<float> duration = {});

  /// Goes back to where the list starts.
  void OnInitialPosChanged();

  // These do nothing where there is no such item.
  void ScrollToItem(int index);
  void ScrollToNextItem() { ScrollToItem(_selectedItemIndex + 1); }
  void ScrollToPreviousItem() { ScrollToItem(_selectedItemIndex - 1); }
  void SmoothScrollToItem(int index) { SmoothScrollToItem(index, _smoothScrollDuration); }
  void SmoothScrollToItem(int index, float duration);
  void SmoothScrollToNextItem() { SmoothScrollToItem(_selectedItemIndex + 1); }
  void SmoothScrollToPreviousItem() { SmoothScrollToItem(_selectedItemIndex - 1); }

  bool IsIndexInRange(int index) const { return index >= 0 && index < _itemCount; }
  float GetScrollPositionOfItem(int index) const { return _posses.at(index); }
  void ClearSmoothScrolling();
  void ClearSnapping();

  bool _pHasItem() const { return _itemCount > 0; }
  bool _pSnapped() const;
  int _pSelectedItemIndex() const { return _selectedItemIndex; }
  int _pNearestItemIndex() const { return _nearestIndex; }
  Ref<RectTransform> _pContent() const;
  Ref<RectTransform> _pNearestItem() const { return _items.at(_nearestIndex); }
  Ref<RectTransform> _pSelectedItem() const { return _items.at(_selectedItemIndex); }
  const std::vector<Ref<RectTransform>>& _pItems() const { return _items; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { StopMoving(); }

  void SetupItems();
  bool HaveItemsChanged() const;
  void FindNearest();
  void SelectItem(int index) { _selectedItemIndex = index; }
  void SnapToNearest();
  void StopMoving();
  void OnSmoothScrollEnded() { _snapping = false; }
  Routine Snap();
  Routine Glide(float target, float duration);

  Ref<Scrollbar> _scrollbar;
  float _initialPos = 0;
  float _smoothScrollDuration = 0.35F;
  float _smoothSnapDuration = 0.25F;
  float _snapDelayDuration = 0.15F;  ///< Real seconds, in which a fling runs on.
  float _snapDistanceThreshold = 0.001F;

  Ref<ScrollRect> _scrollRect;
  std::vector<Ref<RectTransform>> _items;
  std::vector<float> _posses;
  int _itemCount = 0;
  float _distance = 1;
  float _scrollPos = 0;
  int _nearestIndex = 0;
  float _nearestPos = 0;
  int _selectedItemIndex = 0;
  bool _smoothScrolling = false;
  bool _snapping = false;
  Task<> _smoothScrollRoutine;
  Task<> _snapRoutine;
};

}  // namespace sandfin
