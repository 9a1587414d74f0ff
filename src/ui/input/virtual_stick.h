#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class Camera;

enum class EFloatingStickReleaseBehaviour { HIDE, RESET, STAY };

/// The visuals of a `VirtualStick`, in pixels.
class IScreenElements {
 public:
  virtual ~IScreenElements() = default;
  virtual Rect _pVirtualStickTouchArea() const = 0;

  /// Must give back the centre that was last set.
  virtual Vec2 _pVirtualStickCentrePos() const = 0;
  virtual float _pVirtualStickMoveRadius() const = 0;
  virtual void SetVirtualStickState(Vec2 centrePos, Vec2 capPos, bool wantVisible) = 0;
};

/// An on-screen analogue stick, which stays in its place or floats to where it is touched.
class VirtualStick : public Component {
 public:
  struct Settings {
    static void Describe(Type<Settings>& type);

    bool _isFloating = false;
    EFloatingStickReleaseBehaviour _floatingReleaseBehaviour = EFloatingStickReleaseBehaviour::HIDE;
    bool _useMouseAPI = false;
    float _gravityLambda = 0.1F;
    float _deadZoneSizeNorm = 0.1F;  ///< A share of the range.
    bool _isDeadZoneSmooth = false;
  };

  static void Describe(Type<VirtualStick>& type);

  /// Of length 0 to 1.
  Vec2 _pStickPosition() const;

  /// The value on the world's level plane, as the camera sees it; without one, with z 0.
  Vec3 GetWorldSpaceStickPosition(Ref<Camera> camera) const;

  void InitializeStick();
  void ResetStick();
  void UpdateStick(float dt);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { InitializeStick(); }
  void OnFrame() override { UpdateStick(Time::Delta()); }

  void ReadMouse();
  void ReadTouches();
  void ReturnToCentre(float dt);
  bool IsFloatingWith(EFloatingStickReleaseBehaviour behaviour) const;
  void UpdateVisuals();

  Settings _settings;
  Ref<Component> _screenElementsScript;
  Ref<IScreenElements> _screenElements;
  Rect _touchArea;
  float _rangeRadius = 0;
  std::optional<int> _touchId;
  bool _isTouching = false;
  bool _isNewTouch = false;
  Vec2 _touchPos{0};
  Vec2 _touchPosDelta{0};
  bool _isMouseDown = false;
  Vec2 _originalPos{0};
  Vec2 _centrePos{0};
  Vec2 _capOffset{0};
};

}  // namespace sandfin
