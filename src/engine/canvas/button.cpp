/*
 * Turns pointer and submit events into a control's pressed state, its look and, for a button,
 * onClick. Changes of state end in ShowState, which derives the whole look afresh from the two
 * flags.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"

namespace sandfin {

void Selectable::Describe(Type<Selectable>& type) {
  type.Field("interactable", &Selectable::_interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("pressedTint", &Selectable::pressedTint)
      .Field("disabledTint", &Selectable::disabledTint)
      .Field("disabledSprite", &Selectable::disabledSprite);
}

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  // Disabling drops a press under way, and enabling again does not bring it back.
  _isPressed &= interactable;
  ShowState();
}

bool Selectable::AcceptsInput() const {
  return IsActiveAndEnabled() && _interactable && CanvasGroup::AllowsInteraction(GetTransform());
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!AcceptsInput()) return;
  if (const Ref<EventSystem> system = EventSystem::Current()) system->selected = Owner();
  _isPressed = true;
  ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  _isPressed = false;
  ShowState();
}

void Selectable::OnEnable() { ShowState(); }

// A control disabled while held must not come back looking pressed. The qualified call skips
// overrides in derived classes.
void Selectable::OnDisable() { Selectable::OnPointerUp({}); }

void Selectable::OnFieldsChanged() { SetInteractable(_interactable); }

void Selectable::ShowState() {
  const Ref<Graphic> graphic = targetGraphic ? targetGraphic : GetComponent<Graphic>();
  if (!graphic) return;
  // Disabled wins over pressed. A blocking canvas group does not change the look, since only the
  // control's own flag counts here.
  graphic->stateTint = !_interactable ? disabledTint : _isPressed ? pressedTint : kWhite;
  if (const Ref<Image> image = graphic.As<Image>()) {
    image->SetOverrideSprite(_interactable ? nullptr : disabledSprite);
  }
}

void Button::Describe(Type<Button>& type) {
  type.Base<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) { Button::OnSubmit(); }

void Button::OnSubmit() {
  // Asked again here, because the control may have been disabled or blocked between press and
  // release.
  if (AcceptsInput()) onClick.Raise();
}

}  // namespace sandfin
