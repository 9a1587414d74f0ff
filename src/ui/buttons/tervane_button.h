#pragma once

#include "engine/canvas/button.h"
#include "services/haptics/tervane_haptics.h"

namespace sandfin {

class CanvasGroup;

/// The game's button: it answers a press with a sound and a vibration, and a click with a punch,
/// after which the listeners run. It works at time scale 0.
class TervaneButton : public Button {
 public:
  static void Describe(Type<TervaneButton>& type);

  /// Switches off every button that is on an active object.
  static void DisableAll();

  /// As `DisableAll`, and until `RestoreAll` each button that becomes active starts switched off
  /// too, so that nothing appearing meanwhile can lead the player astray.
  static void DisableAllUntilRestored();

  /// Switches on every button that `TervaneButtonExtensions` has switched off, and ends the hold
  /// of `DisableAllUntilRestored`.
  static void RestoreAll();

  /// Is only noted: no button ignores input because of it.
  static void DelayNextInput(float delay) { _nextInputTime = Time::Now() + delay; }

  const std::string& Id() const { return id; }
  bool Interactable() const { return IsInteractable(); }
  void Interactable(bool interactable);
  Vec3 Position() const;
  bool IsSelected() const;
  const std::optional<PointerEvent>& PointerEventData() const { return pointerEventData; }

  void OnEnable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  /// The one whose click ran to its end last.
  static inline Ref<TervaneButton> CurrentButton;

  bool tweenScale = true;
  Vec3 tweenAmount{0.5F};
  float tweenDuration = 0.25F;
  std::string audioClipId;
  ePresetType haptic = ePresetType::Selection;
  BoundEvent<> onPointerDown;
  BoundEvent<> onPointerUp;
  Event<> OnPressed;
  Event<bool> OnInteractableChanged;

 private:
  Task<> Click(PointerEvent event);
  void PlaySound() const;

  static inline double _nextInputTime = 0;
  static inline bool _isHeldDisabled = false;

  std::string id;
  std::optional<PointerEvent> pointerEventData;
};

/// Switches buttons off for a guided step, and remembers which, so that only those come back on.
namespace TervaneButtonExtensions {

void Enable(Ref<TervaneButton> target);
void Disable(Ref<TervaneButton> target);
void Restore(Ref<TervaneButton> target);
void DisableOthers(Ref<TervaneButton> target);

}  // namespace TervaneButtonExtensions

/// Dims the button on its object while that is not interactable.
class ButtonCanvasFader : public Component {
 public:
  static void Describe(Type<ButtonCanvasFader>& type);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float _disabledAlpha = 0.5F;
  Ref<Button> _btnParent;
  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace sandfin
