/*
 * Runs one sticker of the album, from its fill to the payment of its reward. OnEnable compares the
 * profile's catches with the count last shown, and OnFrame moves the fill towards the new share. A
 * tap on a claimable slot records the claim, plays the celebration and sends the reward flying to
 * the header. The amount waits in _rewardInFlight until PayReward empties it, whether the flight
 * lands, is dropped or the app pauses first.
 */
#include "screens/collection/fish_collection_slot.h"

#include "engine/animation/tween.h"
#include "engine/canvas/image.h"
#include "engine/core/scope_exit.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/application.h"
#include "engine/render/material.h"
#include "engine/text/text.h"
#include "framework/utility/extensions.h"
#include "framework/utility/game_extensions.h"
#include "game/data/fish_collection_data.h"
#include "game/profile/player_profile.h"
#include "screens/collection/screen_overlay_fish.h"
#include "screens/front_end/screen_layer_front_end_header.h"

namespace sandfin {
namespace {

constexpr float kFillsPerSecond = 0.5F;
constexpr float kClaimableMask = 0.5F;

}  // namespace

void FishCollectionSlot::Describe(Type<FishCollectionSlot>& type) {
  type.Field("_type", &FishCollectionSlot::_type)
      .Field("_stickerImg", &FishCollectionSlot::_stickerImg)
      .Field("_btnTapToCollect", &FishCollectionSlot::_btnTapToCollect)
      .Field("_claimPfx", &FishCollectionSlot::_claimPfx)
      .Field("_molluscReward", &FishCollectionSlot::_molluscReward)
      .Field("_rewardText", &FishCollectionSlot::_rewardText)
      .Handler("OnTapped", &FishCollectionSlot::OnTapped);
}

void FishCollectionSlot::OnCreate() {
  if (_stickerImg) {
    // The slot gets its own copy, because SetClaimable writes "_Mask" into it and a shared
    // material would change other stickers too.
    if (_stickerImg->material) _material = _stickerImg->material->Copy();
    _stickerImg->material = _material;
    _stickerImg->SetFillAmount(0);
  }
  _data = FishCollectionData::_pInstance()->GetData(_type);
  // Without data OnEnable returns early and _isClaimable stays false, so taps end at their first
  // check and the claim code can use _data unchecked.
  if (!_data) return Log::Error("[FishCollectionSlot] {}: the album has no {}", Name(), _type);
  _seenNumCollected = PlayerProfile::GetNumFishCollected(_type);
  GameExtensions::SetTextIfChanged(_rewardText, Format(" +{}", _data->Reward));
}

void FishCollectionSlot::OnEnable() {
  if (!_data) return;
  const int caught = PlayerProfile::GetNumFishCollected(_type);
  // New catches leave the fill where it was, for OnFrame to animate. With 2 of 8 seen and 4 caught
  // now, it runs from 0.25 to 0.5 in half a second.
  const bool hasNews = std::exchange(_seenNumCollected, caught) != caught;
  ShowSticker();
  if (_stickerImg && caught > 0 && !hasNews) _stickerImg->SetFillAmount(TargetFill());
  SetClaimable(PlayerProfile::IsFishClaimable(_type));
  Extensions::SetActiveIfChanged(_molluscReward, false);
}

void FishCollectionSlot::ShowSticker() {
  // The album also calls this on inactive slots, whose OnCreate may not have run yet; _data would
  // then still be null.
  EnsureCreated();
  if (!_data || !_stickerImg) return;
  const bool isCaught = PlayerProfile::GetNumFishCollected(_type) > 0;
  _stickerImg->SetSprite(isCaught ? _data->IconCollected : _data->IconUncollected);
}

void FishCollectionSlot::OnFrame() {
  if (!_data || !_stickerImg) return;
  _stickerImg->SetFillAmount(
      MoveTowards(_stickerImg->FillAmount(), TargetFill(), kFillsPerSecond * Time::Delta()));
}

void FishCollectionSlot::OnDisable() {
  if (_claimPfx) _claimPfx->Stop();
  if (!_stickerImg) return;
  Transform& sticker = _stickerImg->GetTransform();
  // The tweens go first, or one still running would overwrite the reset. Without the reset, a
  // celebration cut short would leave the sticker bent or out of place.
  Tweens::Kill(sticker);
  sticker.SetLocalScale(Vec3(1));
  sticker.SetLocalRotation(Quat(1, 0, 0, 0));
  sticker.SetLocalPosition(Vec3(0));
}

float FishCollectionSlot::TargetFill() const {
  // The casts keep the fraction, so 2 of 5 gives 0.4 and not 0. A NumToCollect of 0 counts as 1,
  // which avoids a division by zero.
  return static_cast<float>(_seenNumCollected) /
         static_cast<float>(std::max(_data->NumToCollect, 1));
}

void FishCollectionSlot::SetClaimable(bool isClaimable) {
  _isClaimable = isClaimable;
  if (_material) _material->SetFloat("_Mask", isClaimable ? kClaimableMask : 0);
  Extensions::SetActiveIfChanged(_btnTapToCollect, isClaimable);
  if (_claimPfx) isClaimable ? _claimPfx->Play() : _claimPfx->Stop();
}

void FishCollectionSlot::OnTapped() {
  if (!_isClaimable) return;
  PlayerProfile::OnClaimFish(_type);
  // Clears _isClaimable, so a second tap stops at the check above and one claim sends one reward.
  SetClaimable(false);
  Celebrate();
  SendReward();
}

void FishCollectionSlot::Celebrate() {
  if (_stickerImg) {
    Transform& sticker = _stickerImg->GetTransform();
    Tweens::PunchScale(sticker, Vec3(0.5F), 0.5F);
    Tweens::PunchRotation(sticker, {25, 0, 0}, 0.5F);
    Tweens::LocalJump(sticker, sticker.LocalPosition(), 100, 1, 1).SetEase(Ease::OutBounce);
  }
  if (!_molluscReward) return;
  if (const auto label = _molluscReward->GetComponent<FishCollectionMolluscsReward>()) {
    // Must precede SetActive, since the label reads its amount in OnCreate, when it first shows.
    label->_pRewardAmount = _data->Reward;
  }
  _molluscReward->SetActive(true);
}

void FishCollectionSlot::SendReward() {
  // Added, not assigned: if a reward of 5 is claimed while another 5 is still flying, the first to
  // land pays 10 and the second finds 0.
  _rewardInFlight += _data->Reward;
  if (!ScreenLayerFrontEndHeader::IsInstanceShowing()) return PayReward();

  // A flight that is killed drops its callback uncalled, and the reward is then paid all the same.
  const auto pay = [self = Ref(this)] {
    if (self) self->PayReward();
  };
  // The guard is shared by all copies of the callback and runs pay when the last copy goes. After
  // a normal landing this second call finds nothing left to pay.
  const auto payWhenDropped = std::make_shared<ScopeExit<decltype(pay)>>(pay);
  const Transform& from = _btnTapToCollect ? _btnTapToCollect->GetTransform() : GetTransform();
  ScreenLayerFrontEndHeader::_pInstance()->OnMolluscGained(
      from.Position(), [pay, payWhenDropped] { pay(); },
      ScreenOverlayFish::_pInstance()->_pCanvas());
}

void FishCollectionSlot::PayReward() {
  // The amount is zeroed as it is read, so landing, drop and pause can all call this and the
  // reward is still paid once.
  if (const int reward = std::exchange(_rewardInFlight, 0)) PlayerProfile::AddMolluscs(reward);
}

void FishCollectionMolluscsReward::Describe(Type<FishCollectionMolluscsReward>& type) {
  type.Field("_amountText", &FishCollectionMolluscsReward::_amountText);
}

void FishCollectionMolluscsReward::OnCreate() {
  GameExtensions::SetTextIfChanged(_amountText, Format("+{}", _pRewardAmount));
}

}  // namespace sandfin
