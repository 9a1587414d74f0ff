/*
 * Moves a net in a straight line from start to target, gathering prey on the way and reporting a
 * caught shark to the game manager. `Spawn` sets up a sweep, `OnFrame` advances it, and on arrival
 * the prey is switched off and the callback runs. The net hurries until it has been seen.
 */
#include "game/hazards/net.h"

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "framework/utility/collection_extensions.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/objects/outline_manager.h"
#include "game/prey/prey.h"
#include "game/shark/player.h"
#include "game/shark/shark_contact.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {
namespace {

// A move speed of 4 becomes 12 until the net is seen, except in the tutorial level, where it stays
// 4.
constexpr float kHasteWhileUnseen = 3;
constexpr float kArrivalDistance = 0.1F;
constexpr float kEarshot = 10;

}  // namespace

void DangerZone::Describe(Type<DangerZone>& type) {
  type.Field("_animation", &DangerZone::_animation);
}

void DangerZone::Show() {
  if (_animation) _animation->Play("DangerZoneShow");
}

void DangerZone::Hide() {
  if (_animation) _animation->Play("DangerZoneHide");
}

void Net::Describe(Type<Net>& type) {
  type.Required("_visual", &Net::_visual)
      .Field("_moveSpeed", &Net::_moveSpeed)
      .Field("_visibilityChecker", &Net::_visibilityChecker);
}

void Net::OnCreate() {
  // Without a checker nothing here reports the net as seen, and it keeps its haste.
  if (_visibilityChecker) _visibilityChecker->_OnBecameVisible.Subscribe(this, &Net::OnVisible);
}

void Net::Spawn(Vec3 start, Vec3 target, std::function<void()> onComplete) {
  _hasPlayedSfx = false;
  _isVisible = false;
  _onComplete = std::move(onComplete);
  _targetPos = target;
  GetTransform().SetPosition(start);
  GetTransform().LookAt(target);
}

void Net::OnFrame() {
  const Ref<Player> shark = GameManager::_pPlayer();
  if (!shark || GameManager::_pIsPaused) return;

  const float haste = _isVisible || GameManager::_pIsFtueLevel() ? 1 : kHasteWhileUnseen;
  // While a tutorial tip shows, the step begins at the target, so the net jumps there and its
  // sweep ends in this frame.
  const Vec3 from = Hud::IsTutorialTipShowing() ? _targetPos : GetTransform().Position();
  const Vec3 position = MoveTowards(from, _targetPos, _moveSpeed * haste * Time::Delta());
  GetTransform().SetPosition(position);

  if (glm::distance(position, _targetPos) <= kArrivalDistance) {
    ReleasePrey();
    // Arrival holds true again in later frames, but the emptied callback runs once for each sweep.
    // It is emptied before the call, so that a callback may `Spawn` the next sweep without losing
    // the new one.
    if (const auto onComplete = std::exchange(_onComplete, {})) onComplete();
  }
  if (!_hasPlayedSfx && glm::distance(position, shark->GetTransform().Position()) <= kEarshot) {
    _hasPlayedSfx = true;
    TervaneAudio::PlaySFX("WHOOSH");
  }
}

void Net::OnTriggerEnter(Ref<Collider> other) {
  if (IsShark(other) && GameManager::_pExists()) return GameManager::_pInstance()->OnCatchPlayer();
  const Ref<Prey> prey = other->GetComponent<Prey>();
  if (prey && ListExtensions::SafeAdd(_caughtPrey, prey)) prey->OnCaughtInNet(GetTransform());
}

void Net::ReleasePrey() {
  // The list is emptied first, ready for the next sweep. An entry may have become null since it
  // was caught.
  for (const Ref<Prey>& prey : std::exchange(_caughtPrey, {})) {
    if (!prey) continue;
    prey->GetTransform().SetParent(nullptr);
    prey->Owner().SetActive(false);
  }
}

}  // namespace sandfin
