#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/global_defines.h"

namespace sandfin {

namespace FoW {
class FogOfWarRevealer;
}

class Animator;
class AudioSource;
class BreakableWall;
class CharacterController;
class ParticleSystem;
class Prey;
class SkinnedMeshRenderer;
class SpringBone;
class TrashPile;
class VirtualCamera;

/// The shark. It steers by the joystick, hides in the sand when left alone, and acts out what the
/// `GameManager` decides.
class Player : public Component {
 public:
  static constexpr const char* DEBUG_LOG_PREFIX = "[Player] ";
  static constexpr const char* SHADER_PARAM_BLEND_AMOUNT = "_BlendAmount";
  static constexpr float OPENING_CUTSCENE_DURATION = 2;

  struct TrailData {
    static void Describe(Type<TrailData>& type);

    eTrail _trailType = eTrail::NONE;
    Ref<SceneObject> _trailFx;
  };

  static void Describe(Type<Player>& type);

  /// Reads the owned upgrades and the chosen looks from the profile.
  void ApplyUpgrades();
  void SetSkin(eSkin skin);
  void SetTrail(eTrail trail);
  void SetFoWRevealerEnabled(bool enabled);

  Routine PlayOpeningCutscene();
  Task<> AttackPrey(Ref<Prey> prey);
  Task<> Pushback();
  Task<> MoveToStageStartPoint(Ref<Transform> startPoint, std::function<void()> onComplete);
  void TelePort(Vec3 position);

  void OnSpeedBoostStart();
  void OnSpeedBoostFinished();
  void OnCollideWithTrap() { _invulnerableTimer = _invulnerableTime; }
  void OnTakeDamage() {}
  void OnSmashTrash() { _pHasSmashedThroughTrashPile = true; }
  void OnHookCaught();
  void OnHookEscape();

  /// Plays the death that fits the trap, and calls back unless a revive comes first.
  void OnGameOver(eTrapType trap, std::function<void()> onComplete);
  void OnRevive();
  void OnLevelComplete();

  float _pAttackDist() const { return _attackDist; }
  float _pSignalStartDist() const { return _signalStartDist; }
  Ref<Transform> _pCameraTarget() const { return _cameraTarget; }
  Ref<Transform> _pVisual() const { return _visual; }
  Ref<Transform> _pMouthTrans() const { return _mouthTrans; }

  /// Whether the player has steered since stage play began.
  bool _pHasHadInput() const { return _hasHadInput; }
  bool _pIsOnHook() const { return _isOnHook; }
  bool _pIsAttackingPrey() const { return _isAttackingPrey; }
  bool _pIsInvulnerable() const { return _invulnerableTimer > 0; }
  bool _pHasWallBreakSpeedBoost() const { return _hasWallBreakSpeedBoost; }
  bool _pIsFacingBreakableWall() const { return static_cast<bool>(_breakableWall); }
  bool _pIsFacingTrashPile() const { return static_cast<bool>(_trashPile); }

  /// In the sand, or for as long after leaving it as the invisibility upgrade lasts.
  bool IsHiddenFromPrey() const { return _pIsCamouflaged || _invisibilityTimer > 0; }

  bool _pIsCamouflaged = false;
  bool _pIsSignalActive = false;  ///< Prey is near enough to be sensed.
  bool _pHasSmashedThroughTrashPile = false;
  bool _pAllowCamoflageForFtue = false;  ///< Lets it hide while the joystick is off.
  bool _pHasEnteredWallFtueTrigger = false;

 private:
  /// A secondary-motion bone, with the values that a boost takes from it.
  struct Flexon {
    Ref<SpringBone> bone;
    float damping;
    float stiffness;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnControllerHit(const ControllerHit& hit) override;
  void OnDestroy() override;

  void Steer(Vec2 input);
  void TurnTowards(Vec3 direction);
  void UpdateCamouflage(Vec2 input);
  void UpdateProbes();

  void FaceCamera();
  void UpdateSignalPulse();
  void UpdateAnimator();
  void UpdateCameraTarget();
  void UpdateLoopingSounds();
  void UpdateBlinking();
  void EnableFlexons(bool enabled);

  Task<> CallAfter(float seconds, std::function<void()> callback);
  Routine FilmDeparture();

  float _moveSpeed = 0;
  float _speedBoostMultiplier = 0;
  float _acceleration = 0;
  float _swimHeight = 0;
  float _dropSpeed = 0;
  float _raiseSpeed = 0;
  float _attackDist = 0;
  float _signalStartDist = 0;
  float _signalPulseInterval = 0;
  float _cameraTargetFollowSpeed = 0;
  float _invulnerableTime = 0;
  float _pushPower = 2;
  float _maxIdleSfxVolume = 0.65F;
  Ref<AudioSource> _idleAudioSource;
  float _maxPulseSfxVolume = 0.65F;
  Ref<AudioSource> _pulseAudioSource;
  Ref<Transform> _cameraTarget;
  Ref<SkinnedMeshRenderer> _meshRenderer;
  Ref<Transform> _visual;  ///< What sinks, blinks and is carried off by a net.
  Ref<CharacterController> _characterController;
  Ref<Transform> _mouthTrans;
  Ref<ParticleSystem> _dashPfx;
  Ref<FoW::FogOfWarRevealer> _fogOfWarRevealer;
  Ref<VirtualCamera> _levelCompleteCutsceneCamera;
  std::vector<TrailData> _trailData;

  Ref<Animator> _animator;
  std::vector<Flexon> _flexons;
  float _turnSmoothVel = 0;
  Vec3 _moveDirection{0};         ///< Where the player wants to go.
  Vec3 _currentMoveDirection{0};  ///< Eased towards that.
  float _currentBlendAmount = 0;
  float _speedMultiplier = 0;
  float _invisibilityTime = 0;
  float _invisibilityTimer = 0;
  float _invulnerableTimer = 0;
  float _flashVisualTimer = 0;
  float _signalPulseTimer = 0;
  double _nextCollisionPfxTime = 0;
  bool _hasHadInput = false;
  bool _isAttackingPrey = false;
  bool _isOnHook = false;
  bool _hasWallBreakSpeedBoost = false;
  Ref<BreakableWall> _breakableWall;
  Ref<TrashPile> _trashPile;
  Task<> _deathSequence;
};

}  // namespace sandfin
