/*
 * Turns stick input into the shark's swimming, sinks its visual to hide it, and reacts to what it
 * meets. Steer smooths the direction and moves the character controller; it also sets
 * _hasHadInput, without which UpdateCamouflage does nothing, so the shark can't hide before it has
 * first been steered. UpdateProbes looks ahead for a wall or trash pile, while OnControllerHit
 * answers contacts that the controller's own moves bring about.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/effects/effect_pool_manager.h"
#include "game/hazards/trash_pile.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/objects/breakable_wall.h"
#include "game/shark/player.h"

namespace sandfin {
namespace {

constexpr float kTurnSeconds = 0.1F;
constexpr float kCamouflageHeight = 0.25F;
constexpr float kProbeLength = 8;
constexpr float kSecondsBetweenRockEffects = 0.5F;

/// Keeps what the probe rests on. A collider of another kind in between changes nothing.
template <class T>
void Remember(Ref<T>& remembered, const std::optional<RayHit>& hit) {
  // A miss forgets at once. When the ray passes straight from one T to another, the result is null
  // for one call and the new one is taken on the next: A, null, B.
  if (!hit) {
    remembered = nullptr;
  } else if (const Ref<T> ahead = hit->collider->GetComponent<T>()) {
    remembered = !remembered || remembered == ahead ? ahead : nullptr;
  }
}

}  // namespace

void Player::Steer(Vec2 input) {
  // This return also skips the gravity step, so the shark doesn't drop meanwhile.
  if (!Hud::IsJoystickEnabled() || _isOnHook) return _characterController->Move(Vec3(0));

  // Only the stick's direction counts, and a boost carries on without it.
  const bool isBoosting = GameManager::_pHasSpeedBoost();
  _moveDirection = Normalized(Vec3(input.x, 0, input.y));
  if (_moveDirection == Vec3(0) && isBoosting) {
    _moveDirection = Normalized(ProjectOnPlane(GetTransform().Forward(), kUp));
  }
  if (_moveDirection != Vec3(0)) {
    TurnTowards(_moveDirection);
    _hasHadInput = true;
  }
  // With an _acceleration of 5 and a frame of 0.02 s, a tenth of the gap closes per frame. After
  // the stick is let go the shark thus glides to a stop.
  _currentMoveDirection =
      Lerp(_currentMoveDirection, _moveDirection, Time::Delta() * _acceleration);

  // A negative _speedMultiplier counts as 0 and can't slow the shark. With 0.5 and a boost of 2,
  // the speed is 2 * 1.5 = 3 times _moveSpeed.
  const float speed = _moveSpeed * (isBoosting ? _speedBoostMultiplier : 1) *
                      (1 + std::max(_speedMultiplier, 0.0F));
  _characterController->Move(_currentMoveDirection * speed * Time::Delta());
  _characterController->Move(Physics::kGravity * Time::Delta() * _dropSpeed);
  if (!_flexons.empty()) EnableFlexons(true);
}

void Player::TurnTowards(Vec3 direction) {
  const float yaw = GetTransform().EulerAngles().y;
  // DeltaAngle picks the shorter way round: from a yaw of 350 towards 10, wanted is 370, a turn of
  // 20 degrees instead of 340 back.
  const float wanted = yaw + DeltaAngle(yaw, std::atan2(direction.x, direction.z) * kRadToDeg);
  GetTransform().SetEulerAngles(
      {0, SmoothDamp(yaw, wanted, _turnSmoothVel, kTurnSeconds, Time::Delta()), 0});
}

void Player::UpdateCamouflage(Vec2 input) {
  if (_isOnHook || !_hasHadInput) return;
  if (!Hud::IsJoystickEnabled() && !_pAllowCamoflageForFtue) return;

  const bool isResting = !GameManager::_pHasSpeedBoost() && SqrLength(input) < 1e-10F;
  _visual->SetLocalPosition(Lerp(_visual->LocalPosition(), kUp * (isResting ? 0 : _swimHeight),
                                 Time::Delta() * (isResting ? _dropSpeed : _raiseSpeed)));

  const bool isCamouflaged = _visual->LocalPosition().y < kCamouflageHeight;
  // The exchange makes the sand effect appear when the state flips, not on each frame spent
  // hidden.
  if (std::exchange(_pIsCamouflaged, isCamouflaged) != isCamouflaged) {
    EffectPoolManager::AllocateFromPool(ePoolType::SAND_PFX, GetTransform().Position());
  }
  // The blend trails the state: a frame of 0.02 s closes 2% of what is left.
  _currentBlendAmount = Lerp(_currentBlendAmount, isCamouflaged ? 1 : 0, Time::Delta());
  if (_meshRenderer) {
    _meshRenderer->OwnMaterial().SetFloat(SHADER_PARAM_BLEND_AMOUNT, _currentBlendAmount);
  }
}

void Player::UpdateProbes() {
  const auto hit = Physics::Raycast(GetTransform().Position() + kUp, GetTransform().Forward(),
                                    kProbeLength, GlobalDefines::LAYERMASK_DEFAULT);
  Remember(_breakableWall, hit);
  Remember(_trashPile, hit);
}

void Player::OnControllerHit(const ControllerHit& hit) {
  if (hit.collider->HasTag("Rock") && Time::Now() > _nextCollisionPfxTime) {
    EffectPoolManager::AllocateFromPool(ePoolType::COLLISION_PFX, hit.point);
    _nextCollisionPfxTime = Time::Now() + kSecondsBetweenRockEffects;
  }
  const bool isOnTop = hit.moveDirection.y < -0.3F;
  // Steer's gravity step presses the shark onto whatever lies beneath it. Such downward hits are
  // left out, or standing on a loose body would shove it.
  if (hit.body && !hit.body->IsKinematic() && !isOnTop) {
    // The velocity is replaced, not added to, so repeated contacts don't build up speed.
    hit.body->SetVelocity(ProjectOnPlane(hit.moveDirection, kUp) * _pushPower);
  }
}

void Player::TelePort(Vec3 position) {
  // The position is written past the controller, which is off meanwhile and ends up on, whatever
  // it was before.
  _characterController->SetEnabled(false);
  GetTransform().SetPosition(position);
  _characterController->SetEnabled(true);
}

}  // namespace sandfin
