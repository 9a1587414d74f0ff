#pragma once

#include <span>

#include "engine/scene/scene_object.h"
#include "game/data/global_defines.h"

namespace sandfin {

class Fov;
class PathAgent;
class PathFollower;
class SkinnedMeshRenderer;

/// A fish to hunt. It swims its path until it is eaten, netted, or sees the shark and flees.
class Prey : public Component {
 public:
  static constexpr const char* SHADER_PARAM_ALERT_AMOUNT = "_AlertAmount";
  static constexpr const char* SHADER_PARAM_TRANSPARENCY_AMOUNT = "_Transparency";

  /// One kind of fish that the prey may turn out to be.
  struct PreyData {
    static void Describe(Type<PreyData>& type);

    eFishType _type = eFishType::GOLDEN_REDFISH;
    Ref<SceneObject> _visual;  ///< When none, the child that is named after the type.
    Ref<SkinnedMeshRenderer> _meshRenderer;
    float _moveSpeed = 0;
    double _spawnWeight = 0;
  };

  static void Describe(Type<Prey>& type);

  eFishType FishType() const { return _currentPreyData._type; }
  bool IsHuntable() const { return Owner().IsActive() && !_isCaughtInNet && !_pIsEscaping; }
  bool _pIsCaughtInNet() const { return _isCaughtInNet; }

  void OnTapped() { _pIsTapped = true; }

  /// Whether a pointer that hit these objects picks this prey as its target.
  bool IsTapped(std::span<const Ref<SceneObject>> pointerHits);
  void OnCaught();
  void OnCaughtInNet(Ref<Transform> net);

  /// At 1 the prey is fully there. It sees nothing while it fades.
  void SetTransparency(float amount, bool fade);

  bool _pIsInAttackRange = false;
  bool _pIsEscaping = false;
  bool _pIsTapped = false;
  Ref<SceneObject> _pVisionPfx;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(Ref<Collider> other) override;

  void PickKind();
  void UpdateFade();
  void UpdateAlertColour();
  bool NoticesShark() const;
  void Flee();
  void StopWatching();
  void SetOnBody(const char* property, float value) const;

  float _flashDuration = 0.2F;
  Ref<PathFollower> _pathFollower;
  bool _usePath = true;
  Ref<SceneObject> _tapArea;
  float _colourChangeSpeed = 0;
  Ref<SceneObject> _alert;
  Ref<SceneObject> _bubbleTrail;
  Ref<PathAgent> _pathAgent;
  std::vector<PreyData> _preyData;

  PreyData _currentPreyData;
  Ref<Fov> _fov;
  float _currentBlendAmount = 0;
  float _currentTransparency = 0;
  float _targetTransparency = 0;
  bool _isFading = false;
  bool _isCollidingWithPlayer = false;  ///< A touch is remembered for good.
  bool _isCaughtInNet = false;
};

}  // namespace sandfin
