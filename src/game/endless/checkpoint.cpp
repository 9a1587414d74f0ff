/*
 * Handles the gate and the bubble ring that the shark swims through. Both act on its first contact
 * after being enabled: a flag set then makes them ignore later contacts, and `OnEnable` clears it
 * for another use. The gate reports the pass to the game manager and switches itself off after a
 * delay, while the ring changes from one particle effect to another.
 */
#include "game/endless/checkpoint.h"

#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "framework/utility/game_extensions.h"
#include "game/flow/front_end_manager.h"
#include "game/level/game_manager.h"
#include "game/level/hud.h"
#include "game/shark/player.h"
#include "game/shark/shark_contact.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {
namespace {

constexpr float kHoldStillDistance = 10;
constexpr float kTurnRate = 10;
constexpr float kSecondsShownAfterPassing = 3;

}  // namespace

void Checkpoint::OnEnable() {
  _hasPlayerEntered = false;
  Hud::AddBlip(GetTransform());
}

void Checkpoint::OnDisable() { Hud::RemoveBlip(GetTransform()); }

void Checkpoint::OnFrame() {
  const Ref<Player> shark = GameManager::_pPlayer();
  if (_hasPlayerEntered || !shark) return;
  const Vec3 toShark = shark->GetTransform().Position() - GetTransform().Position();
  // Close up, a small move of the shark changes the direction a lot, so the gate keeps its
  // rotation while the shark goes through.
  if (glm::length(toShark) <= kHoldStillDistance) return;
  // The projection drops the difference in height, so the gate stays upright. With a frame time of
  // 0.02 the factor is 0.2, which closes a fifth of the remaining turn.
  GetTransform().SetRotation(Slerp(GetTransform().Rotation(),
                                   LookRotation(ProjectOnPlane(toShark, kUp)),
                                   Time::Delta() * kTurnRate));
}

void Checkpoint::OnTriggerEnter(Ref<Collider> other) {
  // A contact before the game manager is initialized leaves the flag clear, so it does not use up
  // the gate.
  if (!IsShark(other) || _hasPlayerEntered || !GameManager::_pIsInitialized()) return;
  // Set before the manager is told, so that `HasPlayerEntered` is already true during that call.
  _hasPlayerEntered = true;
  GameManager::_pInstance()->OnEnterCheckpoint(this);
  TervaneAudio::PlaySFX("CHECKPOINT");
  GameExtensions::DoWithDelay(
      this, [this] { Owner().SetActive(false); }, kSecondsShownAfterPassing);
}

void BubbleRing::Describe(Type<BubbleRing>& type) {
  type.Required("_animation", &BubbleRing::_animation)
      .Required("_pfx", &BubbleRing::_pfx)
      .Required("_pfxEnter", &BubbleRing::_pfxEnter);
}

void BubbleRing::OnCreate() {
  _animation->SetEnabled(FrontEndManager::_pGameMode == eGameMode::PINDREL);
}

void BubbleRing::OnEnable() {
  _pfx->Play();
  _pfxEnter->Stop();
  _animation->Play();
  _isPlayerPassed = false;
}

void BubbleRing::OnTriggerEnter(Ref<Collider> other) {
  // The exchange runs after the shark test has passed, so another collider cannot mark the ring as
  // passed.
  if (!IsShark(other) || std::exchange(_isPlayerPassed, true)) return;
  _animation->Stop();
  _pfx->Stop();
  _pfx->Clear();
  _pfxEnter->Play();
}

}  // namespace sandfin
