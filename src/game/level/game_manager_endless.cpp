/*
 * Runs the endless mode, in which passing checkpoints earns time, score and boosts. Checkpoints
 * from a shuffled pool are opened up to a limit, within a distance band around the shark; entering
 * one frees its slot and starts the search for another. Score grows with a multiplier that lasts
 * until the combo bar, drained during play, runs out.
 */
#include "framework/utility/collection_extensions.h"
#include "framework/utility/extensions.h"
#include "game/data/game_data.h"
#include "game/effects/effect_pool_manager.h"
#include "game/effects/pooled_effects.h"
#include "game/endless/checkpoint.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/profile/player_profile.h"
#include "game/shark/player.h"

namespace sandfin {

void GameManager::InitialisePindrel() {
  _pindrelScoreMultiplier = 1;
  _levelTime = GameData::Current()._pindrelTime;
  _checkpoints = FindAll<Checkpoint>(/*includeInactive=*/true);
  // UpdateCheckpoints takes the first that fit, so the shuffle is what varies the choice.
  Extensions::Shuffle(_checkpoints);
  for (const Ref<Checkpoint>& checkpoint : _checkpoints) checkpoint->Owner().SetActive(false);
  UpdateCheckpoints();
}

Routine GameManager::OnPindrelStart() {
  // Once the popup has been shown, runs open with the cutscene; the run that shows it goes
  // straight into play.
  if (PlayerProfile::HasShownPindrelInfoPopup())
    co_return SwitchState(eGameState::OPENING_CUTSCENE);
  co_await Hud::ShowPindrelInfo();
  PlayerProfile::OnShownPindrelInfoPopup();
  SwitchState(eGameState::STAGE_PLAY);
}

void GameManager::UpdateCheckpoints() {
  const GameData& data = GameData::Current();
  const Vec2 band = data._pindrelMinMaxCheckpointDistance;
  for (const Ref<Checkpoint>& checkpoint : _checkpoints) {
    if (!_player || std::ssize(_activeCheckpoints) >= data._pindrelNumCheckpoints) return;
    // One that was just passed still shows, and is about to hide itself.
    if (checkpoint->Owner().IsActiveSelf()) continue;
    const float distance = Extensions::MagnitudeXZ(checkpoint->GetTransform().Position() -
                                                   _player->GetTransform().Position());
    if (distance < band.x || distance > band.y) continue;
    checkpoint->Owner().SetActive(true);
    _activeCheckpoints.push_back(checkpoint);
  }
}

void GameManager::OnEnterCheckpoint(Ref<Checkpoint> checkpoint) {
  const GameData& data = GameData::Current();
  _levelTime += data._pindrelCheckpointTime;
  // Frees the slot before UpdateCheckpoints compares the list with its limit.
  std::erase(_activeCheckpoints, checkpoint);

  const int score = _pindrelScoreMultiplier * data._pindrelCheckpointScore;
  // At multiplier 1 the bar may be empty, so that case counts as a combo regardless. With a base
  // score of 100 and a multiplier of 2, this checkpoint pays 200 and, if the bar is above 0 and
  // the maximum allows, the next pays 300.
  const bool isCombo = _pindrelScoreMultiplier == 1 || _comboBarFill > 0;
  _pindrelScoreMultiplier =
      Clamp(isCombo ? _pindrelScoreMultiplier + 1 : 1, 1, data._pindrelCombosMax);
  const Ref<SceneObject> label = EffectPoolManager::AllocateFromPool(
      ePoolType::CHECK_POINT_SCORE, checkpoint->GetTransform().Position());
  if (label) label->GetComponent<CheckPointScore>()->Configure(score);
  _comboBarFill = 1;
  _pindrelScore += score;

  AddSpeedBoost();
  Hud::SetBoostSegments(_numSpeedBoosts, /*isTweened=*/true);
  UpdateCheckpoints();
}

void GameManager::UpdateComboBar() {
  _comboBarFill =
      Clamp01(_comboBarFill - Time::Delta() * GameData::Current()._pindrelComboBarSpeed);
  // Clamp01 yields exactly 0 at the bottom, so the equality test is reliable.
  if (_comboBarFill == 0) _pindrelScoreMultiplier = 1;
}

void GameManager::OnPindrelFinish() const { PlayerProfile::OnPindrelFinish(_pindrelScore); }

}  // namespace sandfin
