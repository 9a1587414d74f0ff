/*
 * Answers the pointer for the game's buttons and keeps the list of those switched off for a guided
 * step. A click runs as a coroutine, whose listeners wait for the punch when tweenScale is set.
 * Disable enters a button in a shared list, and RestoreAll switches on just what it finds there. A
 * fader at the end matches an object's opacity to its button's state.
 */
#include "ui/buttons/tervane_button.h"

#include "engine/animation/tween.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "framework/utility/collection_extensions.h"
#include "framework/utility/extensions.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

void TervaneButton::Describe(Type<TervaneButton>& type) {
  type.Base<Button>()
      .Field("id", &TervaneButton::id)
      .Field("tweenScale", &TervaneButton::tweenScale)
      .Field("tweenAmount", &TervaneButton::tweenAmount)
      .Field("tweenDuration", &TervaneButton::tweenDuration)
      .Field("audioClipId", &TervaneButton::audioClipId)
      .Field("haptic", &TervaneButton::haptic)
      .Field("onPointerDown", &TervaneButton::onPointerDown)
      .Field("onPointerUp", &TervaneButton::onPointerUp);
}

void TervaneButton::Interactable(bool interactable) {
  SetInteractable(interactable);
  // Raised even when the value stays the same.
  OnInteractableChanged.Raise(interactable);
}

Vec3 TervaneButton::Position() const {
  return GetComponent<RectTransform>() ? GetTransform().Position() : Vec3(0);
}

bool TervaneButton::IsSelected() const {
  return EventSystem::Current() && EventSystem::Current()->selected.Get() == &Owner();
}

void TervaneButton::OnEnable() {
  Button::OnEnable();
  // A button that appears during the hold was missed by DisableAll, which finds only active ones,
  // so it switches itself off here.
  if (_isHeldDisabled) TervaneButtonExtensions::Disable(this);
}

void TervaneButton::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  pointerEventData = event;
  PlaySound();
  TervaneHaptics::Play(haptic);
  Button::OnPointerDown(event);
  onPointerDown.Raise();
}

void TervaneButton::OnPointerUp(const PointerEvent& event) {
  // Even a button that was switched off while held must stop looking pressed.
  Button::OnPointerUp(event);
  if (!IsInteractable()) return;
  pointerEventData = event;
  onPointerUp.Raise();
}

void TervaneButton::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) Click(event);
}

// The event comes by value because it is read again after the wait, when the caller's own may be
// gone.
Task<> TervaneButton::Click(PointerEvent event) {
  pointerEventData = event;
  PlaySound();
  if (tweenScale) {
    // A click during an earlier punch would otherwise start from a half-punched scale.
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(Vec3(1));
    co_await Tweens::PunchScale(GetTransform(), tweenAmount, tweenDuration)
        .SetClock(Clock::Unscaled);
  }
  TervaneHaptics::Play(haptic);
  Button::OnPointerClick(event);
  OnPressed.Raise();
  // Set last, so listeners of OnPressed still see the previously clicked button here.
  CurrentButton = this;
}

void TervaneButton::PlaySound() const {
  if (!audioClipId.empty() && TervaneAudio::Instance) TervaneAudio::PlaySFX(audioClipId);
}

void TervaneButton::DisableAll() {
  std::ranges::for_each(FindAll<TervaneButton>(), TervaneButtonExtensions::Disable);
}

void TervaneButton::DisableAllUntilRestored() {
  DisableAll();
  _isHeldDisabled = true;
}

void TervaneButton::RestoreAll() {
  _isHeldDisabled = false;
  // Inactive ones are included, as a button may have been hidden since it was switched off.
  std::ranges::for_each(FindAll<TervaneButton>(/*includeInactive=*/true),
                        TervaneButtonExtensions::Restore);
}

namespace TervaneButtonExtensions {
namespace {

std::vector<Ref<TervaneButton>> disabledButtons;

}  // namespace

void Enable(Ref<TervaneButton> target) {
  std::erase(disabledButtons, target);
  target->SetInteractable(true);
}

void Disable(Ref<TervaneButton> target) {
  ListExtensions::SafeAdd(disabledButtons, target);
  target->SetInteractable(false);
}

void Restore(Ref<TervaneButton> target) {
  if (CollectionExtensions::Contains(disabledButtons, target)) Enable(target);
}

void DisableOthers(Ref<TervaneButton> target) {
  // The target is switched off with the rest and then taken off the list again, so a later
  // RestoreAll passes over it.
  TervaneButton::DisableAll();
  Enable(target);
}

}  // namespace TervaneButtonExtensions

void ButtonCanvasFader::Describe(Type<ButtonCanvasFader>& type) {
  type.Field("_disabledAlpha", &ButtonCanvasFader::_disabledAlpha);
}

void ButtonCanvasFader::OnFirstFrame() {
  _btnParent = GetComponent<Button>();
  _canvasGroup = Extensions::EnsureComponent<CanvasGroup>(Owner());
}

void ButtonCanvasFader::OnFrame() {
  // Polled, so a change that raises no event shows too.
  if (_btnParent && _canvasGroup)
    _canvasGroup->alpha = _btnParent->IsInteractable() ? 1 : _disabledAlpha;
}

}  // namespace sandfin
