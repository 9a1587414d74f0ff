/*
 * Drags a hook along a path while the shark is near, and fastens it to the shark's mouth on a
 * catch. The hook detects the catch in its own trigger and raises an event, to which the boat
 * subscribes on creation; the boat then tells the game manager. From then on the boat's trigger no
 * longer counts towards avoiding the hook, and in the levels mode boat and hook depart once the
 * quick-time overlay has gone.
 */
#include "game/hazards/fishing_boat.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/effects/rope.h"
#include "engine/physics/collider.h"
#include "game/flow/front_end_manager.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/shark/player.h"
#include "game/shark/shark_contact.h"

namespace sandfin {
namespace {

// Squared, so about 22.8 units. It is a little more than `MIN_DIST_TO_PLAYER_SQRD`, about 22.4, so
// that the rope is already showing when the hook drops.
constexpr float kRopeSqrDistance = 520;
constexpr Vec3 kLeavingVelocity{10, 10, 0};

}  // namespace

void Hook::Describe(Type<Hook>& type) { type.Field("_playerContainer", &Hook::_playerContainer); }

void Hook::OnTriggerEnter(Ref<Collider> other) {
  if (_hasCaughtPlayer || !other->HasTag("HookCollider")) return;
  // While the last catch's overlay still shows, the game would never let go of this one.
  if (!GameManager::IsPlaying() || GameManager::_pHasSpeedBoost() || Hud::IsQteShowing()) return;
  _hasCaughtPlayer = true;
  _OnCaughtPlayer.Raise();
}

void FishingBoat::Describe(Type<FishingBoat>& type) {
  type.Field("_slover", &FishingBoat::_slover)
      .Required("_hook", &FishingBoat::_hook)
      .Field("_hookAnimator", &FishingBoat::_hookAnimator)
      .Field("_moveSpeed", &FishingBoat::_moveSpeed)
      .Field("_curvePath", &FishingBoat::_curvePath)
      .Field("_endOfPathInstruction", &FishingBoat::_endOfPathInstruction);
}

void FishingBoat::OnCreate() {
  GetTransform().SetParent(nullptr);
  if (_slover) _slover->GetTransform().SetParent(nullptr);
  _hook->_OnCaughtPlayer.Subscribe(this, &FishingBoat::OnCaughtPlayer);
  if (!_curvePath) return;

  _curvePath->GetTransform().SetParent(nullptr);
  _curvePath->onChanged.Subscribe(this, &FishingBoat::OnPathChanged);
  Transform& hook = _hook->GetTransform();
  const Vec3 nearest = _curvePath->ClosestPoint(hook.Position());
  // Starts the hook on the path in x and z but keeps its height, as `UpdatePathMove` does later.
  hook.SetPosition({nearest.x, hook.Position().y, nearest.z});
}

void FishingBoat::OnFrame() {
  const std::optional<float> sqrDistance = SqrDistanceToShark(GetTransform());
  if (!sqrDistance) return;
  // After a catch, while the overlay shows or in another mode, the branch below may still run, but
  // `UpdatePathMove` leaves a hook in the mouth alone.
  if (_hasCaughtPlayer && FrontEndManager::_pGameMode == eGameMode::LEVELS &&
      !Hud::IsQteShowing()) {
    Leave();
  } else if (*sqrDistance < MIN_DIST_TO_PLAYER_SQRD) {
    if (_hookAnimator) _hookAnimator->SetBool(GlobalDefines::ANIM_IS_DROP, true);
    UpdatePathMove();
  }
  if (_slover) _slover->SetEnabled(*sqrDistance < kRopeSqrDistance);
}

void FishingBoat::Leave() {
  for (Transform* part : {&GetTransform(), &_hook->GetTransform()}) {
    part->SetPosition(part->Position() + kLeavingVelocity * Time::Delta());
  }
}

void FishingBoat::UpdatePathMove() {
  Transform& hook = _hook->GetTransform();
  // A hook that is in the shark's mouth stays there.
  if (!_curvePath || hook.Parent() == GameManager::_pPlayer()->_pMouthTrans()) return;
  _distanceTravelled += _moveSpeed * Time::Delta();
  const Vec3 target = _curvePath->PointAtDistance(_distanceTravelled, _endOfPathInstruction);
  // Closes only a share of the gap in each frame, so the hook trails its target: at 0.02 s and 5
  // units away it moves 0.1.
  hook.SetPosition(Lerp(hook.Position(), {target.x, hook.Position().y, target.z}, Time::Delta()));
}

void FishingBoat::OnPathChanged() {
  // The distance travelled so far would mean another place on the changed path, so it is measured
  // afresh from the boat's position.
  _distanceTravelled = _curvePath->ClosestDistanceAlong(GetTransform().Position());
}

bool FishingBoat::IsAboveHook(const Collider& shark) const {
  return shark.GetTransform().Position().z > _hook->GetTransform().Position().z;
}

void FishingBoat::OnTriggerEnter(Ref<Collider> other) {
  // The exchange comes last, so that other colliders do not use up the first entry, which alone
  // records a side.
  if (!IsShark(other) || _hasCaughtPlayer || std::exchange(_hasPlayerEntered, true)) return;
  _hasPlayerEnteredAbove = IsAboveHook(*other);
}

void FishingBoat::OnTriggerExit(Ref<Collider> other) {
  if (!IsShark(other) || _hasCaughtPlayer || !GameManager::_pExists()) return;
  // With the hook at z = 4, a shark that came in at 6 must go out at 4 or less; leaving at 6
  // achieves nothing.
  if (IsAboveHook(*other) == _hasPlayerEnteredAbove) return;
  GameManager::_pInstance()->TryCompleteObjective(eLevelObjectiveType::AVOID_HOOK);
}

void FishingBoat::OnCaughtPlayer() {
  _hasCaughtPlayer = true;
  _hook->GetTransform().SetParent(GameManager::_pPlayer()->_pMouthTrans());
  // The hook already has its new parent, so local zero is the mouth itself.
  Tweens::LocalMove(_hook->GetTransform(), Vec3(0), 0.25F);
  GameManager::_pInstance()->OnPlayerCaughtOnHook(this);
}

void FishingBoat::OnPlayerEscaped() {
  // A catch tween that is still running would drag the freed hook towards local zero, which
  // without a parent is the world's origin.
  Tweens::Kill(_hook->GetTransform());
  _hook->GetTransform().SetParent(nullptr);
}

}  // namespace sandfin
