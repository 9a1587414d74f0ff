/*
 * Decides when a wall blocks the shark, when it breaks and what that uncovers. UpgradeManager
 * supplies `_isBreakable`, OnFrame turns that and the current speed boost into a solid or open
 * collider, and the trigger handlers show hints or call Break. Once set, `_isBroken` stays set,
 * and it rules out new hints, a second break and a solid collider. Destructable is a separate,
 * simpler piece that works without upgrades or boosts.
 */
#include "game/objects/breakable_wall.h"

#include "engine/effects/mesh_explosion.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "framework/utility/extensions.h"
#include "game/cameras/camera_manager.h"
#include "game/flow/lessons.h"
#include "game/fog/revealer.h"
#include "game/level/game_manager.h"
#include "game/profile/upgrade_manager.h"
#include "game/shark/player.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

using Extensions::SetActiveIfChanged;

void BreakableWall::Describe(Type<BreakableWall>& type) {
  type.Field("_collider", &BreakableWall::_collider)
      .Field("_impactPfx", &BreakableWall::_impactPfx)
      .Field("_ftueArrow", &BreakableWall::_ftueArrow)
      .Field("_light", &BreakableWall::_light)
      .Field("_upgradePopup", &BreakableWall::_upgradePopup)
      .Field("_breakableObjs", &BreakableWall::_breakableObjs)
      .Handler("OnPlayerEnterFtueTrigger", &BreakableWall::OnPlayerEnterFtueTrigger)
      .Handler("OnPlayerExitFtueTrigger", &BreakableWall::OnPlayerExitFtueTrigger)
      .Handler("OnPlayerEnterBreakTrigger", &BreakableWall::OnPlayerEnterBreakTrigger);
}

void BreakableWall::OnCreate() {
  UpgradeManager::_OnUpgraded.Subscribe(this, &BreakableWall::OnUpgraded);
  // The subscription brings only later upgrades, so the present one is read here, before the
  // collider line uses it.
  OnUpgraded();
  if (_collider) _collider->SetTrigger(_isBreakable);
  _revealers = GetComponentsInChildren<FoW::FogOfWarRevealer>();
  EnableRevealers(false);
  OnPlayerExitFtueTrigger();
}

void BreakableWall::OnUpgraded() { _isBreakable = UpgradeManager::CanBreakWalls(); }

void BreakableWall::OnFrame() {
  // A breakable wall stays solid until the shark boosts, and has to open then or the shark would
  // hit it instead of passing through.
  if (_isBreakable && _collider) _collider->SetTrigger(_isBroken || GameManager::_pHasSpeedBoost());
}

void BreakableWall::OnPlayerEnterFtueTrigger() {
  if (_isBroken) return;
  // Until the lesson is complete the arrow shows whether or not the wall can be broken; afterwards
  // the popup shows only while it cannot.
  if (Lessons::IsComplete("FtueModuleBreakWall")) {
    SetActiveIfChanged(_upgradePopup, !_isBreakable);
  } else {
    GameManager::_pPlayer()->_pHasEnteredWallFtueTrigger = true;
    SetActiveIfChanged(_ftueArrow, true);
  }
}

void BreakableWall::OnPlayerExitFtueTrigger() {
  SetActiveIfChanged(_ftueArrow, false);
  SetActiveIfChanged(_upgradePopup, false);
}

void BreakableWall::OnPlayerEnterBreakTrigger() {
  if (_isBreakable && !_isBroken && GameManager::_pHasSpeedBoost()) Break();
}

void BreakableWall::Break() {
  _isBroken = true;
  if (_impactPfx) _impactPfx->Play();
  OnPlayerExitFtueTrigger();
  SetActiveIfChanged(_light, false);
  const Ref<MeshExplosion> explosion = GetComponent<MeshExplosion>();
  for (const Ref<SceneObject>& piece : _breakableObjs) {
    if (explosion && piece) explosion->Explode(piece);
  }
  TervaneAudio::PlaySFX("BREAKABLE_WALL");
  CameraManager::ShakeCamera(4, 1, 10);
  EnableRevealers(true);
  // DISCOVER_AREA is a one-off, so breaking a second wall in the level announces nothing more.
  GameManager::_pInstance()->TryCompleteObjective(eLevelObjectiveType::DISCOVER_AREA);
}

void BreakableWall::EnableRevealers(bool enabled) {
  for (const Ref<FoW::FogOfWarRevealer>& revealer : _revealers) {
    if (revealer) revealer->brightness = enabled ? 1 : 0;
  }
}

void Destructable::OnCollisionEnter(const Collision& collision) {
  // The tag is tested first, so a touch by anything else does not use up the flag.
  if (!collision.collider->HasTag("WreckingBall") || std::exchange(_isDestroyed, true)) return;
  if (const auto explosion = GetComponent<MeshExplosion>()) explosion->Explode(Owner());
}

}  // namespace sandfin
