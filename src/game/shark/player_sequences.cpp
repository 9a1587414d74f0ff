/*
 * Plays the shark's scripted moments, from the opening to the swim out of the level. The attack,
 * the pushback and the walk to a stage start switch the character controller off, tween the
 * transform directly and switch the controller on again after the wait. Code behind a co_await
 * runs in a later frame, so what was true before it may have changed. OnGameOver and OnRevive are
 * a pair: the first starts a delayed callback in _deathSequence, and the second cancels it.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/camera_rig/virtual_camera.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/character_controller.h"
#include "game/cameras/camera_manager.h"
#include "game/effects/effect_pool_manager.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/prey/prey.h"
#include "game/shark/player.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {
namespace {

struct Death {
  float seconds = 0;
  const char* pose = nullptr;
};

// The seconds are how long the game-over callback waits, and the pose is the animator flag to
// raise. UNDEFINED waits 2 s without a pose; HOOK has neither wait nor pose.
Death DeathBy(eTrapType trap) {
  switch (trap) {
    case eTrapType::TRASH_PILE:
    case eTrapType::BIKE:
    case eTrapType::SHOPPING_CART: return {4, GlobalDefines::ANIM_IS_DEATH_STATIC_TRAP};
    case eTrapType::NET: return {2, GlobalDefines::ANIM_IS_DEATH_NET_TRAP};
    case eTrapType::UNDEFINED: return {2};
    case eTrapType::HOOK: break;
  }
  return {};
}

}  // namespace

Routine Player::PlayOpeningCutscene() {
  co_await Delay(OPENING_CUTSCENE_DURATION);
  EnableFlexons(true);
  Tweens::LocalRotate(_visual, Vec3(0), 1.5F);
}

Task<> Player::AttackPrey(Ref<Prey> prey) {
  // A second call during an attack finishes at once, so its caller resumes without a catch.
  if (!prey || _isAttackingPrey) co_return;
  _isAttackingPrey = true;
  TervaneAudio::PlaySFX("ATTACK_PREY");
  CameraManager::SetCameraActive(CameraManager::eCamera::ATTACK);
  Hud::EnableJoystick(false);
  _characterController->Move(Vec3(0));
  _characterController->SetEnabled(false);

  Transform& body = GetTransform();
  // The spot is copied before the wind-up, so a prey that moves on doesn't bend the jump.
  const Vec3 target = prey->GetTransform().Position();
  // The turn and the step back share the first 0.25 s and the jump takes 0.5 s, 0.75 s in all. The
  // aim point has the shark's own height, which keeps the body from tilting. The step back is
  // worked out here, from the facing before the turn.
  co_await Sequence()
      .Append(Tweens::LookAt(body, {target.x, body.Position().y, target.z}, 0.25F))
      .Join(Tweens::Move(body, body.Position() - body.Forward(), 0.25F).SetEase(Ease::InCirc))
      .Append(Tweens::Jump(body, {target.x, 0, target.z}, 3, 1, 0.5F).SetEase(Ease::InCirc));

  EffectPoolManager::AllocateFromPool(ePoolType::SPLASH_PFX, body.Position());
  // Checked again because the prey may have gone during the tweens. The lines below run either
  // way, or the joystick and controller would stay off.
  if (prey) prey->OnCaught();
  TervaneAudio::PlaySFX("EATING");
  Hud::EnableJoystick(true);
  CameraManager::SetCameraActive(CameraManager::eCamera::FOLLOW);
  _characterController->SetEnabled(true);
  _isAttackingPrey = false;
}

Task<> Player::Pushback() {
  Transform& body = GetTransform();
  _characterController->SetEnabled(false);
  co_await Tweens::Move(body, body.Position() - body.Forward() * 3.0F, 0.25F);
  _characterController->SetEnabled(true);
}

Task<> Player::MoveToStageStartPoint(Ref<Transform> startPoint, std::function<void()> onComplete) {
  _characterController->SetEnabled(false);
  Tweens::LookAt(GetTransform(), startPoint->Position(), 0.5F);
  // The time depends on the distance: 10 units at a _moveSpeed of 5 take 2 s. The turn isn't
  // awaited, so on a walk shorter than 0.5 s it outlasts the move.
  co_await Tweens::MoveAtSpeed(GetTransform(), startPoint->Position(), _moveSpeed)
      .SetEase(Ease::Linear);
  _characterController->SetEnabled(true);
  if (onComplete) onComplete();
}

void Player::OnHookCaught() {
  // Steer and UpdateCamouflage stand still on this flag until OnHookEscape clears it.
  _isOnHook = true;
  if (_animator) _animator->SetBool(GlobalDefines::ANIM_IS_ON_HOOK, true);
}

void Player::OnHookEscape() {
  _isOnHook = false;
  if (_animator) _animator->SetBool(GlobalDefines::ANIM_IS_ON_HOOK, false);
  TervaneAudio::PlaySFX("HOOK_ESCAPE");
}

void Player::OnGameOver(eTrapType trap, std::function<void()> onComplete) {
  // Blinking stops now, perhaps while the shark is out of sight.
  _visual->Owner().SetActive(true);
  const Death death = DeathBy(trap);
  if (_animator) {
    _animator->SetBool(GlobalDefines::ANIM_IS_MOVING, false);
    if (death.pose) _animator->SetBool(death.pose, true);
  }
  _deathSequence = CallAfter(death.seconds, std::move(onComplete));
}

Task<> Player::CallAfter(float seconds, std::function<void()> callback) {
  // Measured in real time, so slowed or halted game time doesn't hold the callback back.
  if (seconds > 0) co_await Delay(seconds, Clock::Real);
  if (callback) callback();
}

void Player::OnRevive() {
  // Comes first so that a game-over callback still waiting can't fire on a revived shark.
  _deathSequence.Stop();
  if (_animator) {
    // The trap isn't remembered, so both death poses are cleared, whichever was set.
    _animator->SetBool(GlobalDefines::ANIM_IS_DEATH_STATIC_TRAP, false);
    _animator->SetBool(GlobalDefines::ANIM_IS_DEATH_NET_TRAP, false);
    _animator->SetTrigger(GlobalDefines::ANIM_REVIVE);
  }
  // The parent is set before the local pose, since that pose is relative to it.
  _visual->SetParent(GetTransform());
  _visual->SetLocalPosition(Vec3(0));
  _visual->SetLocalRotation(kNoRotation);
  _invulnerableTimer = _invulnerableTime;
}

void Player::OnLevelComplete() {
  // From here the path agent moves the shark, and the controller stays off.
  _characterController->SetEnabled(false);
  EnableFlexons(false);
  const Ref<PathAgent> agent = Owner().AddComponent<PathAgent>();
  agent->maxSpeed = _moveSpeed;
  agent->acceleration = 50;
  agent->rotationSpeed = 10;
  agent->SetDestination(GameManager::_pInstance()->_pPreyEscapePoint()->Position());
  if (_levelCompleteCutsceneCamera) FilmDeparture();
}

Routine Player::FilmDeparture() {
  // Counted from the start, the shot takes over after 1 s, stops following after 2 s, and after 5
  // s no longer turns after the shark.
  const Ref<VirtualCamera> camera = _levelCompleteCutsceneCamera;
  camera->GetTransform().SetParent(nullptr);
  camera->follow = camera->lookAt = GetTransform();
  co_await Delay(1);
  camera->priority = 100;
  co_await Delay(1);
  camera->follow = nullptr;
  co_await Delay(3);
  camera->lookAt = nullptr;
}

}  // namespace sandfin
