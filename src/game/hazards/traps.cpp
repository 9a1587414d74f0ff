/*
 * Reports the shark's collisions with traps to the game manager, with particles and a camera
 * shake, unless the shark is invulnerable or the game is not being played. One kind also hangs
 * above its place until the shark comes near, then falls once and hurts through the same trigger
 * handling.
 */
#include "game/hazards/traps.h"

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "game/cameras/camera_manager.h"
#include "game/level/game_manager.h"
#include "game/shark/player.h"
#include "game/shark/shark_contact.h"

namespace sandfin {

void TrapBase::Describe(Type<TrapBase>& type) {
  type.Field("_type", &TrapBase::_type).Field("_impactPfx", &TrapBase::_impactPfx);
}

void TrapBase::OnCreate() {
  GameManager::_OnGameStateChanged.Subscribe(this, &TrapBase::OnGameStateChanged);
}

void TrapBase::OnTriggerEnter(Ref<Collider> other) {
  if (IsShark(other) && GameManager::IsPlaying()) OnCollideWithPlayer();
}

bool TrapBase::CanHurtShark() {
  const Ref<Player> shark = GameManager::_pPlayer();
  return shark && !shark->_pIsInvulnerable();
}

void TrapBase::OnCollideWithPlayer() {
  if (!CanHurtShark()) return;
  if (_impactPfx) _impactPfx->Play();
  CameraManager::ShakeCamera(4, 1, 10);
  GameManager::_pInstance()->OnPlayerCollideWithTrap(_type);
}

void RigidbodyTrap::Describe(Type<RigidbodyTrap>& type) {
  type.Base<TrapBase>()
      .Field("_activationDistance", &RigidbodyTrap::_activationDistance)
      .Field("_body", &RigidbodyTrap::_body)
      .Field("_pfx", &RigidbodyTrap::_pfx)
      .Field("_movementNoiseTimeOffset", &RigidbodyTrap::_movementNoiseTimeOffset);
}

void RigidbodyTrap::OnCreate() {
  constexpr float kDropHeight = 10;
  // Keeps the base class's subscription, which this override would otherwise replace.
  TrapBase::OnCreate();
  if (_body) _body->SetKinematic(true);
  // Junk placed at height 2 waits at 12, held there by its kinematic body.
  GetTransform().SetPosition(GetTransform().Position() + kUp * kDropHeight);
}

void RigidbodyTrap::OnFrame() {
  if (_isActive) return;
  const std::optional<float> sqrDistance = SqrDistanceToShark(GetTransform());
  // Compares squares to spare a root: a distance of 5 is tested as 25. No shark means no drop.
  _isActive = sqrDistance && *sqrDistance <= _activationDistance * _activationDistance;
  if (!_isActive || !_body) return;
  _body->SetKinematic(false);
  // A random spin makes each drop tumble differently; it comes after the switch because a
  // kinematic body ignores impulses.
  _body->AddTorqueImpulse(Random().InsideUnitSphere() * 2.0F);
}

}  // namespace sandfin
