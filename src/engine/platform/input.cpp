/*
 * Turns a stream of input events into a state that holds still for a whole frame. The Push
 * functions only queue closures; BeginFrame clears what belonged to the last frame and then
 * applies the queue in order. It stops at the first event that cannot share the frame with an
 * earlier one, and that event and all behind it stay queued, so order is kept across touches,
 * keys, wheel and text.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <vector>

namespace sandfin::Input {
namespace {

/// Applies one piece of input, or gives false when it must wait for the next frame.
std::deque<std::function<bool()>> queued;

std::vector<Touch> touches;
std::set<Key> heldKeys;
std::set<Key> changedKeys;
Vec2 lastPosition{0};
Vec2 wheel{0};
Vec3 acceleration{0};
std::string typedText;

bool ApplyTouch(int id, TouchPhase phase, Vec2 position) {
  const auto touch = std::ranges::find(touches, id, &Touch::id);
  if (touch == touches.end()) {
    // A move or an end without a known touch starts none and only shifts lastPosition, which
    // PointerPosition gives while there are no touches.
    if (phase == TouchPhase::Began) touches.push_back({id, phase, position});
  } else {
    // A touch that began or ended in this frame must be seen so until the next. By then BeginFrame
    // has made it stationary or removed it, and the event can be applied.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    touch->phase = phase == TouchPhase::Began ? TouchPhase::Moved : phase;
    // Several moves may fall in one frame, so their steps add up: from 10 to 14 to 20 gives a
    // delta of 10.
    touch->delta += position - touch->position;
    touch->position = position;
  }
  lastPosition = position;
  return true;
}

bool ApplyKey(Key key, bool isDown) {
  // A repeated press of a held key changes nothing and is dropped, so it never counts as a new
  // press.
  if (heldKeys.contains(key) == isDown) return true;
  // Each key changes at most once a frame. WasKeyPressed relies on this: a key that changed and is
  // now held must have gone down in this frame.
  if (!changedKeys.insert(key).second) return false;
  if (isDown) {
    heldKeys.insert(key);
  } else {
    heldKeys.erase(key);
  }
  return true;
}

void QueueAlways(std::function<void()> apply) {
  queued.emplace_back([apply = std::move(apply)] {
    apply();
    return true;
  });
}

}  // namespace

std::span<const Touch> Touches() { return touches; }

bool WasPointerPressed() { return !touches.empty() && touches[0].phase == TouchPhase::Began; }

bool IsPointerHeld() { return !touches.empty() && !touches[0].IsOver(); }

bool WasPointerReleased() { return !touches.empty() && touches[0].IsOver(); }

Vec2 PointerPosition() { return touches.empty() ? lastPosition : touches[0].position; }

bool WasKeyPressed(Key key) { return changedKeys.contains(key) && IsKeyHeld(key); }

bool IsKeyHeld(Key key) { return heldKeys.contains(key); }

Vec2 Wheel() { return wheel; }

const std::string& TypedText() { return typedText; }

Vec3 Acceleration() { return acceleration; }

void PushTouch(int id, TouchPhase phase, Vec2 position) {
  queued.emplace_back([=] { return ApplyTouch(id, phase, position); });
}

void PushKey(Key key, bool isDown) {
  queued.emplace_back([=] { return ApplyKey(key, isDown); });
}

void PushWheel(Vec2 notches) {
  QueueAlways([=] { wheel += notches; });
}

void PushText(std::string text) {
  QueueAlways([text = std::move(text)] { typedText += text; });
}

void PushAcceleration(Vec3 reading) {
  QueueAlways([=] { acceleration = reading; });
}

void ReleaseAll() {
  // Waiting events are dropped first, or a queued press could follow the releases and leave a key
  // held. The releases are queued too, so they show only after the next BeginFrame.
  queued.clear();
  for (const Touch& touch : touches) PushTouch(touch.id, TouchPhase::Cancelled, touch.position);
  for (const Key key : heldKeys) PushKey(key, false);
}

void BeginFrame() {
  std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
  changedKeys.clear();
  typedText.clear();
  wheel = Vec2(0);
  while (!queued.empty() && queued.front()()) queued.pop_front();
}

}  // namespace sandfin::Input
