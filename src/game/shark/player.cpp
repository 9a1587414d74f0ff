/*
 * Sets up the shark and runs its frame: looks and upgrades, animation, sounds, the signal pulse,
 * blinking and the hiding timer. OnCreate reads the profile once and subscribes to shop and
 * upgrade events, which run ApplyUpgrades again. OnFrame first sorts out the game state, then
 * steers on joystick input, and after that updates what depends on the movement. Timers are
 * members counted down by the frame time, so they stand still in frames that return early.
 */
#include "game/shark/player.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/camera_rig/virtual_camera.h"
#include "engine/effects/spring_bone.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/utility/extensions.h"
#include "game/data/game_data.h"
#include "game/effects/effect_pool_manager.h"
#include "game/flow/menus.h"
#include "game/fog/revealer.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/profile/player_profile.h"
#include "game/profile/upgrade_manager.h"

namespace sandfin {
namespace {

// Divides idling from moving, for the animator and the idle sound alike.
constexpr float kMovingSpeed = 0.1F;
constexpr float kBlinkSeconds = 0.2F;

void FadeTowards(Ref<AudioSource> source, float volume) {
  // Closes a share of the gap each frame instead of moving at a fixed rate. From 0 towards 0.65, a
  // frame of 0.02 seconds adds 0.013, and later steps get smaller.
  if (source) source->volume = Lerp(source->volume, volume, Time::Delta());
}

}  // namespace

void Player::TrailData::Describe(Type<TrailData>& type) {
  type.Field("_trailType", &TrailData::_trailType).Field("_trailFx", &TrailData::_trailFx);
}

void Player::Describe(Type<Player>& type) {
  // The references marked Required are used without a null test, as _visual is in FaceCamera and
  // UpdateBlinking. The camera target, mesh, audio sources, dash effect and fog revealer are
  // optional and are tested before use.
  type.Field("_moveSpeed", &Player::_moveSpeed)
      .Field("_speedBoostMultiplier", &Player::_speedBoostMultiplier)
      .Field("_acceleration", &Player::_acceleration)
      .Field("_swimHeight", &Player::_swimHeight)
      .Field("_dropSpeed", &Player::_dropSpeed)
      .Field("_raiseSpeed", &Player::_raiseSpeed)
      .Field("_attackDist", &Player::_attackDist)
      .Field("_signalStartDist", &Player::_signalStartDist)
      .Field("_signalPulseInterval", &Player::_signalPulseInterval)
      .Field("_cameraTargetFollowSpeed", &Player::_cameraTargetFollowSpeed)
      .Field("_invulnerableTime", &Player::_invulnerableTime)
      .Field("_pushPower", &Player::_pushPower)
      .Field("_maxIdleSfxVolume", &Player::_maxIdleSfxVolume)
      .Field("_idleAudioSource", &Player::_idleAudioSource)
      .Field("_maxPulseSfxVolume", &Player::_maxPulseSfxVolume)
      .Field("_pulseAudioSource", &Player::_pulseAudioSource)
      .Field("_cameraTarget", &Player::_cameraTarget)
      .Field("_meshRenderer", &Player::_meshRenderer)
      .Required("_visual", &Player::_visual)
      .Required("_characterController", &Player::_characterController)
      .Required("_mouthTrans", &Player::_mouthTrans)
      .Field("_dashPfx", &Player::_dashPfx)
      .Field("_fogOfWarRevealer", &Player::_fogOfWarRevealer)
      .Field("_levelCompleteCutsceneCamera", &Player::_levelCompleteCutsceneCamera)
      .Field("_trailData", &Player::_trailData);
}

void Player::OnCreate() {
  // Detached so that it can trail behind the shark; as a child it would move rigidly along with
  // it.
  if (_cameraTarget) _cameraTarget->SetParent(nullptr);
  _animator = GetComponent<Animator>();
  for (const Ref<SpringBone>& bone : GetComponentsInChildren<SpringBone>()) {
    // Records the bones' own values before a speed boost overwrites them, since
    // OnSpeedBoostFinished has no other source to restore from.
    _flexons.push_back({bone, bone->damping, bone->stiffness});
  }
  EnableFlexons(false);

  // The first call is made by hand because the events only report later changes.
  ApplyUpgrades();
  Menus::OnShopItemSelected().Subscribe(this, &Player::ApplyUpgrades);
  UpgradeManager::_OnUpgraded.Subscribe(this, &Player::ApplyUpgrades);
}

// Ends running tweens without their callbacks, which would otherwise act on a shark that is being
// destroyed.
void Player::OnDestroy() { Tweens::Complete(GetTransform(), Callbacks::Skip); }

// Runs again after each shop selection and upgrade, so it assigns values and never adds to them.
// An upgrade that was never bought gives 0.
void Player::ApplyUpgrades() {
  const auto speed = UpgradeManager::TryGetUpgradeValue(eUpgradeType::MOVEMENT_SPEED);
  _speedMultiplier = speed.value_or(0);
  if (speed) Log::Info("{0} _speedMultiplier={1}", DEBUG_LOG_PREFIX, *speed);

  const auto invisibility = UpgradeManager::TryGetUpgradeValue(eUpgradeType::INVISIBILITY);
  _invisibilityTimer = _invisibilityTime = invisibility.value_or(0);
  if (invisibility) Log::Info("{0} _invisibilityTimer={1}", DEBUG_LOG_PREFIX, *invisibility);

  _hasWallBreakSpeedBoost = UpgradeManager::CanBreakWalls();
  if (speed)
    Log::Info("{0} _hasWallBreakSpeedBoost={1}", DEBUG_LOG_PREFIX, _hasWallBreakSpeedBoost);

  SetSkin(PlayerProfile::GetCurrentSkin());
  SetTrail(PlayerProfile::GetCurrentTrail());
}

void Player::SetSkin(eSkin skin) {
  if (!_meshRenderer) return;
  const SkinData* data = FindRecord(GameData::Current()._skinData, skin, &SkinData::_skinType);
  if (skin == eSkin::DEFAULT) {
    _meshRenderer->properties.SetFloat("_SkinAmount", 0);
  } else if (data && data->_texture) {
    // A skin without a record or texture leaves the mesh as it was. The default skin needs
    // neither, as it only sets the amount to 0.
    _meshRenderer->properties.SetTexture("_SkinTex", data->_texture);
    _meshRenderer->properties.SetFloat("_SkinAmount", 0.5F);
  }
  Log::Info("{0} Set Skin={1}", DEBUG_LOG_PREFIX, skin);
}

void Player::SetTrail(eTrail trail) {
  for (const TrailData& data : _trailData) {
    // Goes through all entries, so the previous trail is switched off in the same pass. A trail
    // that matches no entry turns them all off.
    Extensions::SetActiveIfChanged(data._trailFx, data._trailType == trail);
  }
  Log::Info("{0} Set Trail={1}", DEBUG_LOG_PREFIX, trail);
}

void Player::SetFoWRevealerEnabled(bool enabled) {
  if (_fogOfWarRevealer) _fogOfWarRevealer->SetEnabled(enabled);
}

void Player::OnFrame() {
  if (GameManager::_pGameState == eGameState::OPENING_CUTSCENE) return FaceCamera();
  if (GameManager::_pGameState == eGameState::GAME_OVER) return;

  if (GameManager::IsPlaying()) {
    if (const std::optional<Vec2> input = Hud::JoystickInput()) {
      Steer(*input);
      UpdateCamouflage(*input);
    }
    UpdateSignalPulse();
  } else {
    // Forgets earlier steering whenever play stops, so _pHasHadInput starts afresh with the next
    // stretch of play.
    _hasHadInput = false;
  }
  UpdateAnimator();
  UpdateCameraTarget();
  UpdateLoopingSounds();
  // Held at the full time while camouflaged and counted down once the shark leaves the sand. With
  // an upgrade value of 3, it stays hidden from prey for 3 more seconds.
  _invisibilityTimer =
      _pIsCamouflaged ? _invisibilityTime : MoveTowards(_invisibilityTimer, 0, Time::Delta());
  UpdateBlinking();
  UpdateProbes();
}

void Player::FaceCamera() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 eye = camera->GetTransform().Position();
  // Uses the visual's own height so that the shark turns without tilting. With the camera at (3,
  // 10, 4) and the visual at height 1, it looks at (3, 1, 4).
  _visual->LookAt({eye.x, _visual->Position().y, eye.z});
}

void Player::UpdateSignalPulse() {
  if (!_pIsSignalActive) return;
  // The timer begins at 0, so the first pulse comes at once, and it pauses while no signal is
  // active. The frame that uses up the timer does not fire: with an interval of 1 and frames of
  // 0.25 seconds, four frames count down and the fifth sends the pulse.
  if (_signalPulseTimer > 0) {
    _signalPulseTimer -= Time::Delta();
    return;
  }
  EffectPoolManager::AllocateFromPool(ePoolType::ELECTRICAL_SIGNAL, GetTransform().Position(),
                                      std::nullopt, GetTransform());
  _signalPulseTimer = _signalPulseInterval;
}

void Player::UpdateAnimator() {
  if (!_animator) return;
  _animator->SetBool(GlobalDefines::ANIM_IS_MOVING,
                     glm::length(_currentMoveDirection) > kMovingSpeed);
  _animator->SetFloat(GlobalDefines::ANIM_DIRECTION, _currentMoveDirection.x);
}

void Player::UpdateCameraTarget() {
  if (!_cameraTarget) return;
  // Moves a share of the remaining distance: at speed 5, a frame of 0.02 seconds covers a tenth of
  // it.
  _cameraTarget->SetPosition(Lerp(_cameraTarget->Position(), GetTransform().Position(),
                                  Time::Delta() * _cameraTargetFollowSpeed));
}

void Player::UpdateLoopingSounds() {
  const bool isIdle = glm::length(_currentMoveDirection) < kMovingSpeed;
  // Both sounds get a target of 0 outside play, so they fade out and do not cut off.
  FadeTowards(_idleAudioSource, GameManager::IsPlaying() && isIdle ? _maxIdleSfxVolume : 0);
  FadeTowards(_pulseAudioSource,
              GameManager::IsPlaying() && _pIsSignalActive ? _maxPulseSfxVolume : 0);
}

void Player::UpdateBlinking() {
  SceneObject& visual = _visual->Owner();
  // Blinking may end on a hidden phase, so the visual is switched back on whenever the shark is
  // not invulnerable.
  if (!_pIsInvulnerable()) return visual.SetActive(true);
  _invulnerableTimer -= Time::Delta();
  _flashVisualTimer -= Time::Delta();
  if (_flashVisualTimer > 0) return;
  // Flips the visual and then waits kBlinkSeconds, giving about 0.2 seconds hidden and 0.2 seconds
  // shown.
  visual.SetActive(!visual.IsActiveSelf());
  _flashVisualTimer = kBlinkSeconds;
}

void Player::EnableFlexons(bool enabled) {
  for (const Flexon& flexon : _flexons) flexon.bone->SetEnabled(enabled);
}

void Player::OnSpeedBoostStart() {
  EffectPoolManager::AllocateFromPool(ePoolType::BUBBLE_BURST_PFX, GetTransform().Position());
  // Only the live bones change. The saved values in Flexon stay untouched, so a second start
  // before the finish loses nothing.
  for (const Flexon& flexon : _flexons) flexon.bone->damping = flexon.bone->stiffness = 1;
  if (_dashPfx) _dashPfx->Play();
}

void Player::OnSpeedBoostFinished() {
  for (const Flexon& flexon : _flexons) {
    flexon.bone->damping = flexon.damping;
    flexon.bone->stiffness = flexon.stiffness;
  }
}

}  // namespace sandfin
