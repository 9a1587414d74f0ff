/*
 * Applies damage, healing and hazards to the shark. Traps lower the health and end the game at 0,
 * the net ends it outright, and outside the endless mode a fishing hook opens a QTE whose result
 * either releases the shark or ends the game. The latest cause is kept in _trapType, and smashing
 * trash shortens a running boost.
 */
#include "game/cameras/camera_manager.h"
#include "game/data/game_data.h"
#include "game/flow/project_analytics.h"
#include "game/hazards/fishing_boat.h"
#include "game/hazards/net.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/shark/player.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

void GameManager::DeductHealth(float amount) {
  _health = std::max(_health - amount, 0.0F);
  if (_player) _player->OnTakeDamage();
  _OnPlayerHealthChanged.Raise(_health);
}

void GameManager::AddHealth(float amount) {
  _health = std::min(_health + amount, _maxHealth);
  _OnPlayerHealthChanged.Raise(_health);
}

void GameManager::OnPlayerCollideWithTrap(eTrapType type) {
  _trapType = type;
  if (type == eTrapType::TRASH_PILE || type == eTrapType::BIKE ||
      type == eTrapType::SHOPPING_CART) {
    TervaneAudio::PlaySFX("IMPACT");
  }
  // Fatal even with a boost running, which spares the shark the damage of the other types.
  if (type == eTrapType::NET) {
    _health = 0;
  } else if (!_pHasSpeedBoost()) {
    DeductHealth(GameData::Current()._healthDrainImpact);
    if (_player) _player->OnCollideWithTrap();
  }
  if (_health <= 0) SwitchState(eGameState::GAME_OVER);
}

void GameManager::OnSmashTrash() {
  constexpr float kBoostSecondsLost = 0.2F;
  if (_player) _player->OnSmashTrash();
  // A timer of 1.5 becomes 1.3. With 0.2 or less the boost is finished explicitly, since
  // UpdateSpeedBoost ignores a timer already at 0 or below and would never tell the player.
  if (_speedBoostTimer > kBoostSecondsLost) {
    _speedBoostTimer -= kBoostSecondsLost;
  } else if (_pHasSpeedBoost()) {
    OnSpeedBoostFinished();
  }
  TryCompleteObjective(eLevelObjectiveType::SMASH_TRASH_PILES);
  ProjectAnalytics::OnSmashedTrash(Reported().region, Reported().number, ++_numTrashPilesSmashed);
}

void GameManager::OnCatchPlayer() {
  if (!_player || !IsPlaying()) return;
  // Parented to the net, the shark's visual is carried along with it.
  if (_net) _player->_pVisual()->SetParent(_net->_pVisual());
  _trapType = eTrapType::NET;
  CameraManager::ShakeCamera(1, 1, 5);
  SwitchState(eGameState::GAME_OVER);
}

void GameManager::OnPlayerCaughtOnHook(Ref<FishingBoat> boat) {
  if (Hud::IsQteShowing()) return;
  _boat = boat;
  _hasPlayerBeenCaughtOnHookOnce = true;
  _trapType = eTrapType::HOOK;
  _player->OnHookCaught();
  SwitchNetState(eNetState::WAITING);
  TervaneAudio::PlaySFX("LEVEL_LOST");
  // The endless mode offers no QTE, so a hook ends the run at once.
  if (IsEndless()) return SwitchState(eGameState::GAME_OVER);
  Hud::ShowQte();
}

void GameManager::OnQTEResult(eQteAccuracy accuracy) {
  if (accuracy != eQteAccuracy::FAIL) return ReleaseHook();
  // The clock may have ended the level while the shark hung there.
  if (IsPlaying()) SwitchState(eGameState::GAME_OVER);
}

void GameManager::ReleaseHook() {
  // Clears _boat before the call, so a second release finds none.
  if (const Ref<FishingBoat> boat = std::exchange(_boat, nullptr)) boat->OnPlayerEscaped();
  if (_player) _player->OnHookEscape();
}

}  // namespace sandfin
