#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/platform/input.h"

namespace sandfin {

/// The touches that the event system reads. A subclass may answer with others.
class InputSource : public Component {
 public:
  virtual int TouchCount() const;
  virtual Touch GetTouch(int index) const;
};

/// Beside an event system, lets an `InputSource` stand in for the device's touches.
class InputModule : public Component {
 public:
  Ref<InputSource> inputOverride;
};

/// Turns touches into pointer events for the canvases. Switching it off lets go of every pointer.
class EventSystem : public Component {
 public:
  static void Describe(Type<EventSystem>& type);

  /// The oldest enabled event system, or none.
  static Ref<EventSystem> Current();

  /// The object of the topmost graphic that takes the pointer at a pixel, or none.
  static Ref<SceneObject> HitAt(Vec2 pixel);

  /// The nearest of the object and its ancestors that has an enabled `Handler`.
  template <class Handler>
  static Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    while (object && !Send<Handler>(object, [](Handler&) {})) {
      const Ref<Transform> parent = object->GetTransform().Parent();
      object = parent ? Ref(&parent->Owner()) : nullptr;
    }
    return object;
  }

  /// Tells each enabled `Handler` on the object; false when there is none.
  template <class Handler>
  static bool Send(Ref<SceneObject> object, const auto& tell) {
    if (!object) return false;
    bool wasTold = false;
    object->Notify<Handler>([&](Handler& handler) {
      if (!dynamic_cast<Component&>(handler).IsActiveAndEnabled()) return;
      wasTold = true;
      tell(handler);
    });
    return wasTold;
  }

  void OnEnable() override;
  void OnDisable() override;

  /// Sends the events of this frame's input. Every frame does this for the current system.
  void Dispatch();

  Ref<SceneObject> selected;
  float dragThreshold = 10;  ///< In canvas units.

 private:
  struct Pointer {
    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> clicked;
    Ref<SceneObject> dragged;
    float threshold = 0;
  };

  std::vector<Touch> ReadTouches() const;
  void Press(const Touch& touch);
  void Move(const Touch& touch);
  void Release(int pointerId, bool mayClick);
  Pointer* FindPointer(int pointerId);

  std::vector<Pointer> _pointers;
};

}  // namespace sandfin
