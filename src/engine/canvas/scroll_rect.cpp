/*
 * Moves a content rectangle behind a viewport by changing its anchored position. Drag, wheel and
 * scrollbar input shift it directly, while the late frame lets it coast or spring back, or
 * measures the finger's speed for a later fling. Limits come from comparing the content's bounds
 * with the viewport, in the viewport's space. The late frame ends by reporting a changed position
 * and writing it to the scrollbars, whose events are ignored meanwhile.
 */
#include "engine/canvas/scroll_rect.h"

#include "engine/canvas/layout.h"
#include "engine/core/time.h"

namespace sandfin {
namespace {

constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.01F;

/// How quickly the speed of a fling follows the finger's.
constexpr float kVelocityRate = 12;

/// How far the content follows a finger that pulls it this far past its end.
float RubberBand(float pull, float viewSize) {
  if (viewSize <= 0) return 0;
  // Nears the view's size but does not reach it: in a view of 100, a pull of 100 moves the content
  // 100 - 100 / 1.55, about 35.
  return std::copysign(viewSize - viewSize / (std::abs(pull) * 0.55F / viewSize + 1), pull);
}

}  // namespace

void ScrollRect::Describe(Type<ScrollRect>& type) {
  type.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movement", &ScrollRect::movement)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("wheelStep", &ScrollRect::wheelStep)
      .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
      .Field("onValueChanged", &ScrollRect::onValueChanged);
}

Rect ScrollRect::ContentBounds() const {
  if (!content) return View().LocalRect();

  // By local poses, which also holds while a screen that pops in has a scale of zero.
  Vec2 min = content->LocalRect().Min();
  Vec2 max = content->LocalRect().Max();
  for (Ref<Transform> at = content; at && at != Ref(&View()); at = at->Parent()) {
    min = min * Vec2(at->LocalScale()) + Vec2(at->LocalPosition());
    max = max * Vec2(at->LocalScale()) + Vec2(at->LocalPosition());
  }
  // Content smaller than the view is grown about its pivot. With height 60 in a view of 100 and a
  // pivot at the top, all 40 go below, so it rests at the top edge.
  const Vec2 lacking = glm::max(View().Size() - (max - min), Vec2(0));
  return Rect::FromCorners(min - lacking * content->Pivot(),
                           max + lacking * (1.F - content->Pivot()));
}

Vec2 ScrollRect::Overshoot(Vec2 shift) const {
  if (movement == ScrollMovement::Unrestricted) return Vec2(0);
  const Rect bounds = ContentBounds();
  const Rect view = View().LocalRect();
  // The bounds are at least as large as the view, so at most one side pulls. With the view from 0
  // to 100 and bounds from 10 to 210, the way back is -10.
  const Vec2 back = glm::min(view.Min() - bounds.Min() - shift, Vec2(0)) +
                    glm::max(view.Max() - bounds.Max() - shift, Vec2(0));
  return back * Axes() * glm::step(Vec2(kRestDistance), glm::abs(back));
}

void ScrollRect::MoveContent(Vec2 shift) {
  if (content && shift != Vec2(0))
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

Vec2 ScrollRect::NormalizedPosition() const {
  const Rect bounds = ContentBounds();
  const Vec2 hidden = bounds.Size() - View().Size();
  const Vec2 before = View().LocalRect().Min() - bounds.Min();
  // With 200 hidden and the bounds starting 50 below the view, y is 50 / 200 = 0.25. Content that
  // fits reports the top left.
  return {hidden.x > kRestDistance ? before.x / hidden.x : 0,
          hidden.y > kRestDistance ? before.y / hidden.y : 1};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedPosition(RectAxis::Horizontal, position.x);
  SetNormalizedPosition(RectAxis::Vertical, position.y);
}

void ScrollRect::SetNormalizedPosition(RectAxis axis, float position) {
  // Pending layout could still change the content's size, on which the target depends.
  Layout::RebuildDirty();
  const int i = IndexOf(axis);
  const Rect bounds = ContentBounds();
  const Vec2 wantedMin = View().LocalRect().Min() - (bounds.Size() - View().Size()) * position;
  Vec2 shift{0};
  shift[i] = wantedMin[i] - bounds.Min()[i];
  MoveContent(shift);
  velocity[i] = 0;
}

void ScrollRect::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  const std::optional<Vec2> local = View().PixelToLocal(event.position);
  if (!content || !local || !IsActiveAndEnabled()) return;
  _dragPointer = event.pointerId;
  _dragStart = *local;
  _contentAtDragStart = _lastContentPosition = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> local = View().PixelToLocal(event.position);
  if (!content || !local || _dragPointer != event.pointerId) return;

  // Measured from the drag's start, not the last event, so the rubber band's give doesn't build
  // up.
  Vec2 shift = (_contentAtDragStart + *local - _dragStart - content->AnchoredPosition()) * Axes();
  const Vec2 back = Overshoot(shift);
  shift += back;
  if (movement == ScrollMovement::Elastic) {
    // The shift now ends on the limit; this lets it out again by a part of the pull. `back` points
    // inwards, hence the minus.
    shift -= Vec2(RubberBand(back.x, View().Size().x), RubberBand(back.y, View().Size().y));
  }
  MoveContent(shift);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  if (_dragPointer == event.pointerId) _dragPointer.reset();
}

void ScrollRect::OnScroll(const PointerEvent& event) {
  // A mouse has one wheel, which also turns a list that runs sideways.
  const Vec2 notches = vertical ? -event.scroll : Vec2(event.scroll.y - event.scroll.x, 0);
  const Vec2 shift = notches * wheelStep * Axes();
  MoveContent(shift + Overshoot(shift));
}

void ScrollRect::OnEnable() {
  for (const auto& [bar, axis] : {std::pair(horizontalScrollbar, RectAxis::Horizontal),
                                  std::pair(verticalScrollbar, RectAxis::Vertical)}) {
    if (!bar) continue;
    bar->onValueChanged.Subscribe(this, [this, axis](float value) {
      // Without the flag, the late frame's own writes would come back here and stop a fling by
      // clearing its velocity.
      if (!_isUpdatingScrollbars) SetNormalizedPosition(axis, value);
    });
  }
}

void ScrollRect::OnDisable() {
  for (const Ref<Scrollbar>& bar : {horizontalScrollbar, verticalScrollbar}) {
    if (bar) bar->onValueChanged.Unsubscribe(this);
  }
  _dragPointer.reset();
  StopMovement();
}

void ScrollRect::OnLateFrame() {
  if (!content) return;
  Layout::RebuildDirty();
  const float seconds = Time::Delta(Clock::Unscaled);
  if (!IsDragging()) {
    Coast(seconds);
  } else if (inertia && seconds > 0) {
    const Vec2 speed = (content->AnchoredPosition() - _lastContentPosition) / seconds;
    velocity = Lerp(velocity, speed, DampFactor(kVelocityRate, seconds));
  }
  _lastContentPosition = content->AnchoredPosition();

  const Vec2 position = NormalizedPosition();
  if (std::exchange(_lastReported, position) != position) onValueChanged.Raise(position);
  _isUpdatingScrollbars = true;
  const ScopeExit done([this] { _isUpdatingScrollbars = false; });
  UpdateScrollbars();
}

void ScrollRect::Coast(float seconds) {
  const Vec2 back = Overshoot();
  Vec2 shift{0};
  for (int i = 0; i < 2; ++i) {
    if (movement == ScrollMovement::Elastic && back[i] != 0) {
      // An overshot axis springs back while the other may still coast; `velocity` carries the
      // spring's speed between frames.
      shift[i] = SmoothDamp(0.F, back[i], velocity[i], elasticity, seconds);
      continue;
    }
    // Raising to the power of the time makes the slowdown independent of frame rate: at 0.135, a
    // speed of 1000 is 135 after one second, in however many frames.
    velocity[i] *= inertia ? std::pow(decelerationRate, seconds) * Axes()[i] : 0;
    if (std::abs(velocity[i]) < kRestSpeed) velocity[i] = 0;
    shift[i] = velocity[i] * seconds;
  }
  MoveContent(movement == ScrollMovement::Clamped ? shift + Overshoot(shift) : shift);
}

void ScrollRect::UpdateScrollbars() {
  // Pulling past an end shrinks the handle: view 100 and content 400 show 0.25, and 0.2 when
  // pulled 20 too far.
  const Vec2 shown =
      (View().Size() - glm::abs(Overshoot())) / glm::max(ContentBounds().Size(), 1.F);
  const Vec2 position = NormalizedPosition();
  for (const auto& [bar, i] :
       {std::pair(horizontalScrollbar, 0), std::pair(verticalScrollbar, 1)}) {
    if (!bar) continue;
    bar->SetSize(shown[i]);
    bar->SetValue(position[i]);
  }
}

}  // namespace sandfin
