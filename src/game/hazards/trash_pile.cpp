/*
 * Decides what happens when the shark hits the pile: with a speed boost running it bursts into
 * physics debris, otherwise the shark is pushed back. A burst pile stays in the scene, inert,
 * while OnFrame counts down and then deactivates it.
 */
#include "game/hazards/trash_pile.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "framework/utility/extensions.h"
#include "game/effects/effect_pool_manager.h"
#include "game/hazards/trash.h"
#include "game/level/game_manager.h"
#include "game/shark/player.h"
#include "game/shark/shark_contact.h"

namespace sandfin {

void TrashPile::Describe(Type<TrashPile>& type) {
  type.Base<TrapBase>()
      .Field("_grungePfx", &TrashPile::_grungePfx)
      .Field("_debris", &TrashPile::_debris);
}

void TrashPile::OnCreate() {
  TrapBase::OnCreate();
  _allTrash = GetComponentsInChildren<Trash>();
}

void TrashPile::OnFrame() {
  const std::optional<float> sqrDistance = SqrDistanceToShark(GetTransform());
  if (!sqrDistance) return;
  // Both sides are squared, so 825 means about 28.7 units.
  Extensions::SetActiveIfChanged(_grungePfx, *sqrDistance < MIN_DIST_TO_PLAYER_SQRD);
  if (!_hasBeenDestroyed) return;
  _removeTimer -= Time::Delta();
  if (_removeTimer < 0) Owner().SetActive(false);
}

void TrashPile::OnCollideWithPlayer() {
  if (_hasBeenDestroyed || !CanHurtShark()) return;
  TrapBase::OnCollideWithPlayer();
  for (const auto effect :
       {ePoolType::SAND_PFX, ePoolType::SPLASH_PFX, ePoolType::BUBBLE_BURST_PFX}) {
    EffectPoolManager::AllocateFromPool(effect, GetTransform().Position());
  }
  if (GameManager::_pHasSpeedBoost()) return Burst();
  GameManager::_pPlayer()->Pushback();
}

void TrashPile::Burst() {
  // Trash rewrites its local pose each frame, which would fight the physics on a piece that is
  // also debris.
  for (const Ref<Trash>& trash : _allTrash) trash->SetEnabled(false);
  for (const Ref<SceneObject>& piece : _debris) {
    if (!piece) continue;
    const Ref<RigidBody> body = piece->AddComponent<RigidBody>();
    body->AddTorqueImpulse(Random().InsideUnitSphere() * 10.0F);
    // The upward bias leaves a vertical impulse between -8 and 12, so pieces tend to rise.
    body->AddImpulse(Random().InsideUnitSphere() * 10.0F + kUp * 2.0F);
  }
  _hasBeenDestroyed = true;
  _removeTimer = 10;
  GameManager::_pInstance()->OnSmashTrash();
}

void TrashPile::OnGameStateChanged(eGameState) {
  // A tween left running would overwrite the scale set next.
  Tweens::Kill(GetTransform());
  GetTransform().SetLocalScale(Vec3(1));
}

}  // namespace sandfin
