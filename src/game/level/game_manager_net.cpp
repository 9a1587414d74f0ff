/*
 * Runs the net hazard as a loop of three states that share one countdown, `_netTimer`. UpdateNet
 * counts it down and moves from waiting to the danger zone to the net, while SwitchNetState stores
 * the state and runs its entry step. The danger zone step fixes the two end points that SendNet
 * later hands to the net, so it has to come first. The way back to waiting is the net's callback,
 * not the timer.
 */
#include "engine/core/random.h"
#include "framework/utility/extensions.h"
#include "game/data/game_data.h"
#include "game/hazards/net.h"
#include "game/level/game_manager.h"
#include "game/shark/player.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {
namespace {

constexpr float kSecondsToFirstNet = 10;
constexpr float kNetHeight = 2;

struct NetSettings {
  Vec2 laneEdges;
  Vec2 secondsToZone;
  Vec2 secondsToNet;
  float chanceOfRightEnd;
};

/// A scene without level data takes the endless mode's.
NetSettings SettingsFor(const std::shared_ptr<LevelData>& level) {
  if (level) {
    return {level->NetDangerZonePosOffset, level->NetDangerZoneSpawnTime, level->NetSpawnTime,
            level->NetSpawnChanceLeft};
  }
  const GameData& data = GameData::Current();
  return {data._pindrelNetDangerZonePosOffset, data._pindrelNetDangerZoneSpawnTime,
          data._pindrelNetSpawnTime, data._pindrelNetSpawnChanceLeft};
}

float Within(Vec2 range) { return Random().Range(range.x, range.y); }

}  // namespace

void GameManager::UpdateNet() {
  if (_pIsNetPaused() || !_player || _player->_pIsOnHook() || !_player->_pHasHadInput()) return;
  if (_netTimer > 0) _netTimer -= Time::Delta();
  // Entering the danger zone refills the timer, so the next check normally fails until a later
  // frame; a drawn time of zero would send the net in this one.
  if (_netState == eNetState::WAITING && _netTimer <= 0) SwitchNetState(eNetState::DANGER_ZONE);
  if (_netState == eNetState::DANGER_ZONE && _netTimer <= 0) SwitchNetState(eNetState::NET);
}

void GameManager::SwitchNetState(eNetState state) {
  _netState = state;
  switch (state) {
    case eNetState::WAITING: return WaitForNet();
    case eNetState::DANGER_ZONE: return ShowDangerZone();
    case eNetState::NET: return SendNet();
  }
}

void GameManager::WaitForNet() {
  // The flag is spent only when there is level data; a scene without it draws even its first wait
  // from the range.
  const bool isFirst = _levelData && !std::exchange(_hasDoneSpawnedFirstNet, true);
  _netTimer = isFirst ? kSecondsToFirstNet : Within(SettingsFor(_levelData).secondsToZone);
  Extensions::SetActiveIfChanged(_netDangerZone, false);
  if (_net) _net->Owner().SetActive(false);
}

void GameManager::ShowDangerZone() {
  const NetSettings settings = SettingsFor(_levelData);
  _netTimer = Within(settings.secondsToNet);
  if (!_netDangerZone || !_player) return;

  _netDangerZone->SetActive(true);
  if (const auto marker = _netDangerZone->GetComponent<DangerZone>()) marker->Show();
  Transform& zone = _netDangerZone->GetTransform();
  // With edges of -4 and 10 the zone is centred 3 ahead of the player and 14 long, so it runs from
  // 4 behind to 10 ahead. The length below equals y - x only while x is zero or negative.
  const Vec2 edges = settings.laneEdges;
  zone.SetPosition(_player->GetTransform().Position() + kForward * ((edges.x + edges.y) / 2));
  zone.SetLocalScale({zone.LocalScale().x, zone.LocalScale().y, edges.y + std::abs(edges.x)});

  // A roll below the chance starts the net at the zone's right end: with 0.3, a roll of 0.2 starts
  // right and 0.5 starts left.
  const bool isNetSpawnLeft = Random().Value() >= settings.chanceOfRightEnd;
  const Vec3 toEnd = zone.Right() * (zone.LocalScale().x / 2) * (isNetSpawnLeft ? 1.0F : -1.0F);
  _netSpawnPosition = zone.Position() - toEnd;
  _netTargetPosition = zone.Position() + toEnd;
  _netSpawnPosition.y = _netTargetPosition.y = kNetHeight;

  Extensions::SetActiveIfChanged(_netWarningLeft, true);
  Extensions::SetActiveIfChanged(_netWarningRight, true);
  TervaneAudio::PlaySFX("NET_WARNING");
}

void GameManager::SendNet() {
  if (!_net || !_netDangerZone) return;
  _net->Owner().SetActive(true);
  if (const auto marker = _netDangerZone->GetComponent<DangerZone>()) marker->Hide();
  _net->Spawn(_netSpawnPosition, _netTargetPosition, [self = Ref(this)] {
    if (self) self->SwitchNetState(eNetState::WAITING);
  });
}

}  // namespace sandfin
