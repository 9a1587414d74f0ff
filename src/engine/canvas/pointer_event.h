#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class Camera;

/// What one finger, or the mouse's primary button, is doing. Handlers may keep a copy.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0};  ///< In pixels from the bottom left.
  Vec2 delta{0};     ///< Since the last frame.
  Vec2 pressPosition{0};
  Vec2 scroll{0};           ///< Notches of the wheel.
  Ref<SceneObject> hit;     ///< The topmost object at the press.
  Ref<Camera> pressCamera;  ///< The camera of that object's canvas.
  bool isDragging = false;
};

// An event goes to the nearest of the hit object and its ancestors with an enabled handler for it,
// and that object keeps the pointer until it is released.

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press: on release, or when another object starts to drag.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release on the same object.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;

  /// At the press, which may or may not become a drag.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

  /// Whether the pointer must travel a little before the drag begins.
  virtual bool UsesDragThreshold() const { return true; }
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

/// The Return key, for the selected object.
class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit() = 0;
};

}  // namespace sandfin
