#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/bound_event.h"

namespace sandfin {

class Graphic;
class Sprite;

/// A control that shows on a graphic whether it is pressed or disabled.
class Selectable : public RectComponent, public IPointerDownHandler, public IPointerUpHandler {
 public:
  static void Describe(Type<Selectable>& type);

  /// The control's own flag, whatever the canvas groups above it say.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);

  /// Whether it is active, enabled and interactable, and no canvas group blocks it.
  bool AcceptsInput() const;
  bool IsPressed() const { return _isPressed; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnFieldsChanged() override;

  Ref<Graphic> targetGraphic;  ///< By default the graphic on the same object.
  Color pressedTint{0.82F, 0.82F, 0.82F, 1};
  Color disabledTint = kWhite;
  std::shared_ptr<Sprite> disabledSprite;

 private:
  void ShowState();

  bool _interactable = true;
  bool _isPressed = false;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  static void Describe(Type<Button>& type);

  /// These raise `onClick`, if the button accepts input at that moment.
  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;

  BoundEvent<> onClick;
};

}  // namespace sandfin
