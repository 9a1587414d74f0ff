/*
 * Turns raw touches, the wheel and the return key into events for the scene objects under them.
 * Dispatch first drops pointers whose touch has gone, then takes each touch through Press, Move
 * and Release, and finally sends wheel and submit. A Pointer remembers from the press on which
 * objects get the release, click and drag. Handlers can change the scene, disable the system or
 * end pointers in the middle of all this, so the code copies what it needs and looks pointers up
 * again after calling them.
 */
#include "engine/canvas/event_system.h"

#include "engine/canvas/paint_order.h"

namespace sandfin {
namespace {

// In the order they were enabled; Current returns the first, so a later one takes over only when
// those before it are disabled.
std::vector<Ref<EventSystem>> enabledSystems;

bool IsHit(const PaintItem& item, Vec2 pixel) {
  if (!item.graphic || !item.graphic->raycastTarget) return false;
  if (!item.hasRaycaster || !item.blocksRaycasts) return false;
  const RectTransform& rect = item.graphic->GetRect();
  const std::optional<Vec2> local = rect.PixelToLocal(pixel);
  return local && item.graphic->raycastPadding.Shrink(rect.LocalRect()).Contains(*local) &&
         std::ranges::all_of(item.masks, [&](auto& mask) { return mask->ContainsPixel(pixel); });
}

/// Takes its own copy of the event, since a handler may end the pointer that holds it.
template <class Handler>
void Tell(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&),
          PointerEvent event) {
  EventSystem::Send<Handler>(object, [&](Handler& handler) { (handler.*method)(event); });
}

void SendWheel() {
  if (Input::Wheel() == Vec2(0)) return;
  const Vec2 position = Input::PointerPosition();
  const Ref<SceneObject> hit = EventSystem::HitAt(position);
  Tell(EventSystem::FindHandler<IScrollHandler>(hit), &IScrollHandler::OnScroll,
       {.pointerId = Input::kMouseId, .position = position, .scroll = Input::Wheel(), .hit = hit});
}

/// The key cannot reach a control that something has covered since it was selected.
void SendSubmit(Ref<SceneObject> selected) {
  const Ref<RectTransform> rect = selected ? selected->GetComponent<RectTransform>() : nullptr;
  if (!rect || !Input::WasKeyPressed(Key::Return)) return;
  const Ref<SceneObject> top = EventSystem::HitAt(rect->PixelRect().Center());
  // Something on top inside the control, such as its label, does not block it, and neither does an
  // empty hit.
  if (top && !top->GetTransform().IsInside(*rect)) return;
  EventSystem::Send<ISubmitHandler>(selected, [](ISubmitHandler& handler) { handler.OnSubmit(); });
}

}  // namespace

int InputSource::TouchCount() const { return static_cast<int>(Input::Touches().size()); }

Touch InputSource::GetTouch(int index) const {
  const std::span<const Touch> touches = Input::Touches();
  if (index < 0 || index >= std::ssize(touches)) throw std::out_of_range("There is no such touch.");
  return touches[index];
}

void EventSystem::Describe(Type<EventSystem>& type) {
  type.Field("dragThreshold", &EventSystem::dragThreshold);
}

Ref<EventSystem> EventSystem::Current() {
  return enabledSystems.empty() ? nullptr : enabledSystems.front();
}

Ref<SceneObject> EventSystem::HitAt(Vec2 pixel) {
  const std::vector<PaintItem> items = PaintOrder(RootCanvases());
  // Searches from the back of the paint order, because what is painted last is in front.
  const auto hit = std::find_if(items.rbegin(), items.rend(),
                                [&](const PaintItem& item) { return IsHit(item, pixel); });
  return hit == items.rend() ? nullptr : &hit->graphic->Owner();
}

void EventSystem::OnEnable() { enabledSystems.emplace_back(this); }

void EventSystem::OnDisable() {
  // Release takes the pointer off the list before it calls handlers, so each pass shortens the
  // list. Held controls hear of the release but get no click.
  std::erase(enabledSystems, Ref(this));
  while (!_pointers.empty()) Release(_pointers.back().event.pointerId, /*mayClick=*/false);
}

void EventSystem::Dispatch() {
  const std::vector<Touch> touches = ReadTouches();
  // Goes over a copy, since Release and the handlers it calls remove entries from the list.
  for (const Pointer& pointer : std::vector(_pointers)) {
    const int id = pointer.event.pointerId;
    const auto touch = std::ranges::find(touches, id, &Touch::id);
    // A touch that begins under an id still held means that the end of the old one was missed, so
    // the old press is closed without a click before the new one starts.
    if (touch == touches.end() || touch->phase == TouchPhase::Began) Release(id, false);
  }
  for (const Touch& touch : touches) {
    // A handler of an earlier touch may have disabled the system, which has then released its
    // pointers already.
    if (!IsActiveAndEnabled()) return;
    // A touch that ends still moves first, so that the release is tested at its final position.
    touch.phase == TouchPhase::Began ? Press(touch) : Move(touch);
    if (touch.IsOver()) Release(touch.id, touch.phase == TouchPhase::Ended);
  }
  SendWheel();
  SendSubmit(selected);
}

std::vector<Touch> EventSystem::ReadTouches() const {
  const Ref<InputModule> module = GetComponent<InputModule>();
  // An override replaces the touches only; wheel and return key still come from Input.
  if (!module || !module->inputOverride) return {Input::Touches().begin(), Input::Touches().end()};
  std::vector<Touch> touches;
  const InputSource& source = *module->inputOverride;
  for (int i = 0; i < source.TouchCount(); ++i) touches.push_back(source.GetTouch(i));
  return touches;
}

void EventSystem::Press(const Touch& touch) {
  const Ref<SceneObject> hit = HitAt(touch.position);
  // A press anywhere but on the selected control clears the selection. This comes before the
  // handlers are told, as Selectable::OnPointerDown then selects the new control.
  if (FindHandler<ISubmitHandler>(hit) != selected) selected = nullptr;
  if (!hit) return;

  const Ref<Canvas> canvas = Canvas::RootOf(hit->GetTransform());
  Pointer pointer{.event = {.pointerId = touch.id,
                            .position = touch.position,
                            .pressPosition = touch.position,
                            .hit = hit,
                            .pressCamera = canvas->ViewCamera()},
                  .pressed = FindHandler<IPointerDownHandler>(hit),
                  .clicked = FindHandler<IPointerClickHandler>(hit),
                  .dragged = FindHandler<IDragHandler>(hit)};
  // Lets a control that listens only for releases still get them.
  if (!pointer.pressed) pointer.pressed = FindHandler<IPointerUpHandler>(hit);
  Send<IDragHandler>(pointer.dragged, [&](const IDragHandler& handler) {
    // The threshold is set in canvas units and compared in pixels: 10 units at a scale of 1.5
    // become 15 pixels.
    if (handler.UsesDragThreshold()) pointer.threshold = dragThreshold * canvas->ScaleFactor();
  });
  // Stored before any handler runs, so that one which disables the system also gets this pointer
  // released.
  _pointers.push_back(pointer);

  Tell(pointer.pressed, &IPointerDownHandler::OnPointerDown, pointer.event);
  Tell(pointer.dragged, &IDragHandler::OnPotentialDrag, pointer.event);
}

void EventSystem::Move(const Touch& touch) {
  Pointer* pointer = FindPointer(touch.id);
  if (!pointer) return;
  PointerEvent& event = pointer->event;
  event.delta = touch.position - std::exchange(event.position, touch.position);
  if (!pointer->dragged || event.delta == Vec2(0)) return;

  const bool isNewDrag = !event.isDragging;
  // Measured from the press, not from the last frame. With a threshold of 15, two moves of 8
  // pixels in one direction start the drag on the second, at 16, and its first delta is 8.
  if (isNewDrag && glm::distance(event.position, event.pressPosition) < pointer->threshold) return;
  event.isDragging = true;
  // The handlers below may remove the pointer from the list and leave the address dangling, so
  // they are told from this copy.
  const Pointer before = *pointer;
  if (isNewDrag) {
    // The object that drags takes the pointer over, and will hear of its release.
    pointer->pressed = pointer->dragged;
    // A drag rules out the click, unless the same object handles both.
    if (pointer->clicked != pointer->dragged) pointer->clicked = nullptr;
    // The object pressed so far loses the pointer here and would otherwise stay pressed.
    if (before.pressed != before.dragged) {
      Tell(before.pressed, &IPointerUpHandler::OnPointerUp, before.event);
    }
    if (FindPointer(touch.id)) Tell(before.dragged, &IDragHandler::OnBeginDrag, before.event);
  }
  // Looked up again, because either handler above may have ended the pointer.
  if (FindPointer(touch.id)) Tell(before.dragged, &IDragHandler::OnDrag, before.event);
}

void EventSystem::Release(int pointerId, bool mayClick) {
  const Pointer* held = FindPointer(pointerId);
  if (!held) return;
  const Pointer pointer = *held;
  // Removed before any handler is called, so a nested Release of the same id finds nothing and no
  // event is sent twice.
  _pointers.erase(_pointers.begin() + (held - _pointers.data()));

  // Tested before OnPointerUp, whose handler may move or hide what lies under the pointer. The
  // click counts only if the release finds the same click handler as the press.
  const bool isClick = mayClick && FindHandler<IPointerClickHandler>(
                                       HitAt(pointer.event.position)) == pointer.clicked;
  Tell(pointer.pressed, &IPointerUpHandler::OnPointerUp, pointer.event);
  if (isClick) Tell(pointer.clicked, &IPointerClickHandler::OnPointerClick, pointer.event);
  if (pointer.event.isDragging) Tell(pointer.dragged, &IDragHandler::OnEndDrag, pointer.event);
}

// The result points into the list and holds only until the list next changes.
EventSystem::Pointer* EventSystem::FindPointer(int pointerId) {
  const auto found = std::ranges::find_if(
      _pointers, [&](const Pointer& pointer) { return pointer.event.pointerId == pointerId; });
  return found == _pointers.end() ? nullptr : &*found;
}

}  // namespace sandfin
