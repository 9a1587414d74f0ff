#pragma once

#include "engine/canvas/slider.h"

namespace sandfin {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Lets the player drag, fling or wheel its content through a viewport.
class ScrollRect : public RectComponent, public IDragHandler, public IScrollHandler {
 public:
  static void Describe(Type<ScrollRect>& type);

  /// (0, 1) shows the content's top left, and (1, 0) its bottom right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetNormalizedPosition(RectAxis axis, float position);

  bool IsDragging() const { return _dragPointer.has_value(); }
  void StopMovement() { velocity = Vec2(0); }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  ///< By default the object's own rectangle.
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  float elasticity = 0.1F;  ///< Seconds that the content takes to spring back.
  bool inertia = true;
  float decelerationRate = 0.135F;  ///< The share of its speed that a fling has after a second.
  float wheelStep = 60;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;  ///< Runs from bottom to top.
  BoundEvent<Vec2> onValueChanged;

  Vec2 velocity{0};  ///< Canvas units a second.

 protected:
  /// Shows the position and the visible share on the scrollbars, at the end of each late frame.
  virtual void UpdateScrollbars();

 private:
  RectTransform& View() const { return viewport ? *viewport : GetRect(); }

  /// The content in the viewport's space, grown to at least the viewport's size.
  Rect ContentBounds() const;

  /// What would bring the content back inside its limits, were it moved by `shift`.
  Vec2 Overshoot(Vec2 shift = Vec2(0)) const;
  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  void MoveContent(Vec2 shift);
  void Coast(float seconds);

  std::optional<int> _dragPointer;
  Vec2 _dragStart{0};
  Vec2 _contentAtDragStart{0};
  Vec2 _lastContentPosition{0};
  Vec2 _lastReported{-1};
  bool _isUpdatingScrollbars = false;
};

}  // namespace sandfin
