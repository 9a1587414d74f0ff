/*
 * Finds the prey that the shark can attack and settles what a catch brings. During play
 * UpdateAttackRangeCheck flags the prey within reach and in sight; the attack button picks the
 * closest of those flagged, and OnPreyCollected turns a catch into time, health, objectives and
 * collection entries.
 */
#include "engine/physics/physics.h"
#include "game/data/game_data.h"
#include "game/flow/front_end_manager.h"
#include "game/flow/project_analytics.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/prey/prey.h"
#include "game/profile/player_profile.h"
#include "game/shark/player.h"

namespace sandfin {

void GameManager::UpdateAttackRangeCheck() {
  if (!_player || _player->_pIsOnHook()) return;
  // The loop only ever sets these to true, so they are cleared first; a shark already attacking
  // then reports no prey in range.
  _player->_pIsSignalActive = false;
  _pHasPreyInRange = false;
  if (_player->_pIsAttackingPrey()) return;

  const Vec3 shark = _player->GetTransform().Position();
  for (const Ref<Prey>& prey : _allPrey) {
    if (!prey || !prey->IsHuntable()) continue;
    const float distance = glm::distance(prey->GetTransform().Position(), shark);
    prey->_pIsInAttackRange =
        distance <= _player->_pAttackDist() && IsLineOfSightClear(prey->GetTransform());
    if (!prey->_pIsInAttackRange) continue;
    _pHasPreyInRange = true;
    if (distance <= _player->_pSignalStartDist()) _player->_pIsSignalActive = true;
  }
}

bool GameManager::IsLineOfSightClear(const Transform& prey) const {
  const Vec3 shark = _player->GetTransform().Position();
  const Vec3 way = prey.Position() - shark;
  // The start is raised by half a unit and the direction kept, so the ray also ends half a unit
  // above the prey. Callers make sure that _player is set.
  return !Physics::Raycast(shark + kUp * 0.5F, way, glm::length(way), _obstacleMask);
}

Ref<Prey> GameManager::GetClosestPreyInAttackRange() {
  if (!_player) return nullptr;
  Ref<Prey> closest;
  float closestSqrDistance = 0;
  for (const Ref<Prey>& prey : _allPrey) {
    if (!prey || !prey->IsHuntable() || !prey->_pIsInAttackRange) continue;
    // The flag dates from the last range check, so the line of sight is tested again.
    if (!_pInstance()->IsLineOfSightClear(prey->GetTransform())) continue;
    const float sqrDistance =
        SqrLength(prey->GetTransform().Position() - _player->GetTransform().Position());
    // Squared distances rank the same as real ones; on a tie the earlier prey stays.
    if (closest && sqrDistance >= closestSqrDistance) continue;
    closest = prey;
    closestSqrDistance = sqrDistance;
  }
  return closest;
}

void GameManager::OnAttackBtnPressed() {
  const Ref<Prey> prey = GetClosestPreyInAttackRange();
  if (!prey) return;
  // Keeps a boost from running on into an attack, just as OnSpeedBoostPressed refuses to start one
  // during an attack.
  _pInstance()->OnSpeedBoostFinished();
  _player->AttackPrey(prey);
  prey->OnTapped();
}

void GameManager::OnPreyCollected(eFishType fish) {
  if (_pIsTimedLevel) _levelTime += _preyAddedTime;
  TryCompleteObjective(eLevelObjectiveType::HUNT_PREY);
  AddHealth(GameData::Current()._healthGainPrey);
  if (PlayerProfile::TryAddFishToCollection(fish)) {
    Hud::FlyFish(_player->GetTransform().Position(), fish);
  }
  // Asked after the add, so that this catch can count towards the claim.
  if (PlayerProfile::IsFishClaimable(fish)) TryCompleteObjectiveCollectSticker(fish);
  ProjectAnalytics::OnFishCaught(fish, FrontEndManager::_pSelectedRegion,
                                 FrontEndManager::_pSelectedLevelIndex + 1, ++_numFishCollected);
}

}  // namespace sandfin
