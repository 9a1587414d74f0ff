#pragma once

#include "engine/canvas/button.h"

namespace sandfin {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A control whose value is dragged along a track. The track is the parent of the handle.
class TrackControl : public Selectable, public IDragHandler {
 public:
  static void Describe(Type<TrackControl>& type);

  float Value() const { return _value; }

  /// Raises `onValueChanged` when the value, once it is in range, is a new one.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  bool UsesDragThreshold() const override { return false; }
  void OnFieldsChanged() override;

  SlideDirection direction = SlideDirection::LeftToRight;
  Ref<RectTransform> handle;
  BoundEvent<float> onValueChanged;

 protected:
  virtual float Limit(float value) const = 0;
  virtual void ShowValue() = 0;

  /// How far along a track the pointer is: 0 at its start and 1 at its end.
  std::optional<float> ShareAt(const RectTransform& part, const PointerEvent& event) const;

  /// Anchors a part over a stretch of its track.
  void Span(RectTransform& part, float from, float to) const;

 private:
  float _value = 0;
};

/// Picks a number in a range. With `interactable` off and no handle, it is a plain bar.
class Slider : public TrackControl {
 public:
  static void Describe(Type<Slider>& type);

  float NormalizedValue() const { return InverseLerp(minValue, maxValue, Value()); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fill;  ///< Anchored from its parent's start to the value.

 private:
  float Limit(float value) const override;
  void ShowValue() override;
};

/// Shows and moves a scroll view's position, from 0 to 1.
class Scrollbar : public TrackControl {
 public:
  static void Describe(Type<Scrollbar>& type);

  /// The handle's share of the track.
  float Size() const { return _size; }
  void SetSize(float size);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  float Limit(float value) const override { return Clamp01(value); }
  void ShowValue() override;

  float _size = 0.2F;
  float _grip = 0;  ///< From the handle's start to the pointer, as a share of the track.
};

}  // namespace sandfin
