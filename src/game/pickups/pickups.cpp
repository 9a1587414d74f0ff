/*
 * Turns a shark's touch into a reward. The base class filters the contact and calls the virtual
 * OnPickup, whose base version plays the effects, hides the object and may start the wait for its
 * return. The derived versions add their own report to the GameManager, and the speed boost can
 * refuse the pickup altogether.
 */
#include "game/pickups/pickups.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "framework/utility/extensions.h"
#include "game/cameras/camera_helpers.h"
#include "game/effects/effect_pool_manager.h"
#include "game/level/game_manager.h"
#include "game/shark/shark_contact.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

void PickupBase::Describe(Type<PickupBase>& type) {
  type.Field("_respawnTime", &PickupBase::_respawnTime);
}

void PickupBase::OnTriggerEnter(Ref<Collider> other) {
  if (!IsShark(other) || !GameManager::_pExists()) return;
  if (GameManager::_pGameState != eGameState::LEVEL_COMPLETE) OnPickup(*GameManager::_pInstance());
}

void PickupBase::OnPickup(GameManager&) {
  TervaneAudio::PlaySFX("PICKUP");
  EffectPoolManager::AllocateFromPool(ePoolType::WATER_RIPPLES, GetTransform().Position() + kUp);
  Owner().SetActive(false);
  // The task is not awaited, so the derived class's report goes out at once and not after the
  // delay.
  if (_respawnTime != 0) Respawn();
}

Task<> PickupBase::Respawn() {
  co_await Delay(_respawnTime);
  Owner().SetActive(true);
}

void PickupMollusc::OnPickup(GameManager& game) {
  PickupBase::OnPickup(game);
  game.OnPickupMollusc(GetTransform().Position());
}

void PickupSpeedBoost::OnPickup(GameManager& game) {
  // Asked before the base version runs, because that one hides the object; a refused boost stays
  // in place for a later try.
  if (game.CanAddSpeedBoost()) {
    game.OnSpeedBoostCollected();
    return PickupBase::OnPickup(game);
  }
  // Finishing the last wobble first keeps the pickup from wandering off.
  Tweens::Complete(GetTransform());
  Tweens::PunchPosition(GetTransform(), Random().InsideUnitSphere() * 0.5F, 0.5F);
  TervaneAudio::PlaySFX("NEGATIVE");
}

void PickupLetter::LetterData::Describe(Type<LetterData>& type) {
  type.Field("Letter", &LetterData::Letter).Field("Visual", &LetterData::Visual);
}

void PickupLetter::Describe(Type<PickupLetter>& type) {
  type.Base<PickupBase>().Field("_letterData", &PickupLetter::_letterData);
}

void PickupLetter::Configure(char32_t letter) {
  _letter = letter;
  // The entries hold UTF-8 text, so the code point is encoded before it is compared.
  for (const LetterData& data : _letterData) {
    Extensions::SetActiveIfChanged(data.Visual, data.Letter == EncodeUtf8({&letter, 1}));
  }
}

void PickupLetter::OnFrame() { FaceLikeCamera(GetTransform()); }

void PickupLetter::OnPickup(GameManager& game) {
  PickupBase::OnPickup(game);
  game.OnCollectedLetter(_letter);
}

}  // namespace sandfin
