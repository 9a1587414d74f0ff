#pragma once

#include "engine/canvas/pointer_event.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

/// A stick that jumps to wherever the finger lands, and the attack button that rides beside it.
class ScreenLayerJoystick : public ScreenBaseOf<ScreenLayerJoystick>,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IDragHandler {
 public:
  static void Describe(Type<ScreenLayerJoystick>& type);

  /// The shark follows the stick only while this is set. Both flags outlive a level.
  static inline bool _pIsJoystickEnabled = false;
  static inline bool _pIsInputBlocked = false;

  /// Within the unit disc.
  Vec2 _pInputVector() const { return _pIsInputBlocked ? Vec2(0) : _inputVector; }

  /// Either way, a stick that is held is released on the next frame.
  void EnableJoystick(bool isEnabled);
  void ShowFtueHand(bool isShow);
  void Reset();

  void OnBtnAttackPointerDown();
  void OnBtnAttackPointerUp() {}

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  bool UsesDragThreshold() const override { return false; }

 private:
  void OnCreate() override;
  void OnEnable() override { Reset(); }
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  void OnExitScreen() override;
  void OnFrame() override;

  Routine ReleaseNextFrame();
  void PlaceBase(Vec2 pixel, Ref<Camera> camera);
  void AttachAttackButton();
  void HideAttackButton();

  Ref<RectTransform> _joystickRect;
  Ref<RectTransform> _base;  ///< Anchored at the pivot of `_joystickRect`.
  Ref<RectTransform> _tip;
  Ref<SceneObject> _attackBtn;
  Ref<SceneObject> _ftueHandBtn;

  Vec2 _inputVector{0};
  Vec2 _containerOriginalPos{0};
  Vec3 _attackBtnOriginPos{0};
  PointerEvent _eventData;
  bool _isAtHome = true;
};

}  // namespace sandfin
