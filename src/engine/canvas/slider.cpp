/*
 * Turns pointer positions into values, and values into anchors, for sliders and scrollbars. A
 * press or drag is read as a share of the track and mapped to a value; setting that limits it,
 * places the parts and raises the event if it changed. A slider maps the share onto its range, a
 * scrollbar onto the track its handle leaves free.
 */
#include "engine/canvas/slider.h"

namespace sandfin {
namespace {

int AxisOf(SlideDirection direction) { return direction < SlideDirection::BottomToTop ? 0 : 1; }

bool IsReversed(SlideDirection direction) {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

}  // namespace

void TrackControl::Describe(Type<TrackControl>& type) {
  type.Base<Selectable>()
      .Field("value", &TrackControl::_value)
      .Field("direction", &TrackControl::direction)
      .Field("handle", &TrackControl::handle)
      .Field("onValueChanged", &TrackControl::onValueChanged);
}

void TrackControl::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  if (_value != before) onValueChanged.Raise(_value);
}

void TrackControl::SetValueWithoutNotify(float value) {
  // NaN differs even from itself, so storing it would make `SetValue` raise its event on each
  // call.
  _value = Limit(std::isnan(value) ? 0 : value);
  ShowValue();
}

void TrackControl::OnFieldsChanged() {
  Selectable::OnFieldsChanged();
  SetValueWithoutNotify(_value);
}

std::optional<float> TrackControl::ShareAt(const RectTransform& part,
                                           const PointerEvent& event) const {
  const Ref<RectTransform> track = part.ParentRect();
  const std::optional<Vec2> local = track ? track->PixelToLocal(event.position) : std::nullopt;
  const int axis = AxisOf(direction);
  if (!local || !AcceptsInput() || track->Size()[axis] <= 0) return std::nullopt;
  // Not clamped: a pointer beyond the track gives less than 0 or more than 1, which `Limit` deals
  // with later.
  const float share = (*local - track->LocalRect().Min())[axis] / track->Size()[axis];
  return IsReversed(direction) ? 1 - share : share;
}

void TrackControl::Span(RectTransform& part, float from, float to) const {
  Vec2 min = part.AnchorMin();
  Vec2 max = part.AnchorMax();
  // Reversed directions mirror the stretch and swap its ends to keep min below max: 0.2 to 0.5
  // becomes 0.5 to 0.8.
  min[AxisOf(direction)] = IsReversed(direction) ? 1 - to : from;
  max[AxisOf(direction)] = IsReversed(direction) ? 1 - from : to;
  part.SetAnchors(min, max);
}

void Slider::Describe(Type<Slider>& type) {
  type.Base<TrackControl>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fill", &Slider::fill);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Ref<RectTransform> part = handle ? handle : fill;
  const std::optional<float> share = part ? ShareAt(*part, event) : std::nullopt;
  if (share) SetValue(Lerp(minValue, maxValue, *share));
}

float Slider::Limit(float value) const {
  return Clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
}

void Slider::ShowValue() {
  if (fill) Span(*fill, 0, NormalizedValue());
  if (handle) Span(*handle, NormalizedValue(), NormalizedValue());
}

void Scrollbar::Describe(Type<Scrollbar>& type) {
  type.Base<TrackControl>().Field("size", &Scrollbar::_size);
}

void Scrollbar::SetSize(float size) {
  _size = Clamp01(size);
  ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  const std::optional<float> share = handle ? ShareAt(*handle, event) : std::nullopt;
  if (!share) return;
  // Keeps the grabbed spot under the pointer: with size 0.2 and value 0.5 the handle starts at
  // 0.4, so a press at 0.45 grips 0.05, and a drag to 0.65 gives 0.6 / 0.8 = 0.75. A press beside
  // the handle centres it on the pointer.
  _grip = handle->ContainsPixel(event.position) ? *share - Value() * (1 - _size) : _size / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  const std::optional<float> share = handle ? ShareAt(*handle, event) : std::nullopt;
  // A handle that fills the track has nowhere to go, and the division would be by zero.
  if (share && _size < 1) SetValue((*share - _grip) / (1 - _size));
}

void Scrollbar::ShowValue() {
  const float start = Value() * (1 - _size);
  if (handle) Span(*handle, start, start + _size);
}

}  // namespace sandfin
