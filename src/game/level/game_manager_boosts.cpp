/*
 * Manages the stock of speed boosts and the timer of the one in use. A press takes one from the
 * stock and starts the timer, UpdateSpeedBoost counts it down, and OnSpeedBoostFinished ends it; a
 * timer above 0 is what counts as having a boost.
 */
#include "engine/effects/feedback_player.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/shark/player.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

bool GameManager::CanUseSpeedBoost() const {
  return !Hud::IsTutorialTipShowing() && _numSpeedBoosts > 0 && !_pHasSpeedBoost();
}

void GameManager::OnSpeedBoostPressed() {
  if (_player && _player->_pIsAttackingPrey()) return;
  // Deducted first, because the HUD call below shows the remaining count.
  DeductSpeedBoost();
  Hud::SetBoostSegments(_numSpeedBoosts, /*isTweened=*/true, _speedBoostTime);
  if (_player) _player->OnSpeedBoostStart();
  _speedBoostTimer = _speedBoostTime;
  TervaneAudio::PlaySFX("SPEED_BOOST");
  if (_onBoostFeedback) _onBoostFeedback->Play();
  TryCompleteObjective(eLevelObjectiveType::USE_SPEED_BOOST);
  ++_numSpeedBoostsUsed;
}

void GameManager::UpdateSpeedBoost() {
  if (_speedBoostTimer <= 0) return;
  _speedBoostTimer = std::min(_speedBoostTimer - Time::Delta(), _speedBoostTime);
  if (_speedBoostTimer <= 0) OnSpeedBoostFinished();
}

void GameManager::OnSpeedBoostFinished() {
  // Attacks and smashed trash also end a boost through here, and an attack does so even when none
  // is running.
  _speedBoostTimer = 0;
  if (_player) _player->OnSpeedBoostFinished();
}

void GameManager::OnSpeedBoostCollected() {
  if (_player) Hud::FlyBoost(_player->GetTransform().Position());
}

void GameManager::AddSpeedBoost() {
  // A full stock stays at 3, yet the call still counts towards the objective.
  _numSpeedBoosts = Clamp(_numSpeedBoosts + 1, 0, MAX_SPEED_BOOSTS);
  TryCompleteObjective(eLevelObjectiveType::COLLECT_SPEED_BOOSTS);
}

void GameManager::DeductSpeedBoost() { _numSpeedBoosts = std::max(_numSpeedBoosts - 1, 0); }

void GameManager::ConfigureSpeedBoostForFtue(int count) {
  _numSpeedBoosts = count;
  Hud::SetBoostSegments(count, /*isTweened=*/false);
}

}  // namespace sandfin
