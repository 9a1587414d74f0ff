/*
 * Holds the player's progress in static state, so that callers need no instance, and changes it
 * through small operations, many of which save at once. Initialize loads the record, or replaces
 * one of another version. Reads mostly go through _pProgress(), which always has a record to give,
 * while several writers test _playerProgress first and do nothing before there is one. Changes to
 * the mollusc balance all pass through AddMolluscs, which also tells the listeners.
 */
#include "game/profile/player_profile.h"

#include <limits>

#include "framework/save/tervane_save_data.h"
#include "framework/utility/collection_extensions.h"
#include "game/data/game_data.h"
#include "game/flow/project_analytics.h"
#include "game/profile/upgrade_manager.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {
namespace {

constexpr const char* kLogTag = "[PlayerProfile] ";

/// The value, when it is one of the first `count` members, or else the default one.
template <class E>
E Known(E value, E count) {
  // E{} is the member with value 0. With a count of 5, a stored 4 is kept and a stored 5 becomes
  // that member.
  return value >= E{} && value < count ? value : E{};
}

}  // namespace

Task<> PlayerProfile::Initialize() {
  Owner().KeepAcrossScenes();
  _playerProgress = PlayerProgress{.Version = VERSION};
  const bool wasStored = co_await SaveableExtensions::Load(this, 0) && _playerProgress;
  if (!_playerProgress || _playerProgress->Version != VERSION) {
    // Another version's progress starts afresh, but a copy of it is kept.
    if (wasStored) TervaneSaveData::KeepAsRead(0);
    _playerProgress = PlayerProgress{.Version = VERSION};
  }
  // Waits until the record is settled, because AddMolluscs writes to it, raises the event and
  // saves.
  if (!wasStored) AddMolluscs(GameData::Current()._startMolluscs);
}

void PlayerProfile::ListSaveFields(SaveFields& fields) {
  fields.AddStatic<PlayerProfile>("Progress", _playerProgress);
}

PlayerProgress& PlayerProfile::_pProgress() {
  // Changes made to this record are not carried over into the loaded one.
  static PlayerProgress beforeLoading{.Version = VERSION};
  return _playerProgress ? *_playerProgress : beforeLoading;
}

void PlayerProfile::AddMolluscs(int amount) {
  using Limits = std::numeric_limits<int>;
  int& balance = _pProgress().Molluscs;
  // The sum is made in 64 bits and then clamped, so a balance near the top of int stops there and
  // does not wrap to a negative one. It starts from the balance as read: a stored -5 plus 10 gives
  // 10.
  balance = static_cast<int>(
      Clamp(std::int64_t{GetMolluscsAmount()} + amount, Limits::min(), Limits::max()));
  _OnMolluscsValueChanged.Raise(balance);
  TervaneSaveData::SyncSaveData();
}

void PlayerProfile::DeductMolluscs(int amount, const std::string& placement,
                                   const std::string& itemName) {
  // Reported before the deduction, so the analytics get the balance from before the purchase.
  ProjectAnalytics::OnSpendClams(amount, GetMolluscsAmount(), placement, itemName);
  AddMolluscs(-amount);
}

void PlayerProfile::OnPickupMollusc() {
  const float extra =
      UpgradeManager::TryGetUpgradeValue(eUpgradeType::COLLECTION_MULTIPLIER).value_or(0);
  // The cast drops the fraction: an upgrade value of 2.9 adds 2 molluscs.
  AddMolluscs(GameData::Current()._numMolluscsPerPickup + static_cast<int>(extra));
}

bool PlayerProfile::IsPindrelModeUnlocked() {
  return _pProgress().IsPindrelUnlocked || IsRegionUnlocked(eMapRegion::REGION_2);
}

void PlayerProfile::OnPindrelFinish(int score) {
  // The old best reads as at least 0, so a negative score is never stored.
  _pProgress().PindrelBestScore = std::max(score, GetPindrelBestScore());
}

std::optional<int> PlayerProfile::TryGetUpgradeLevel(eUpgradeType type) {
  const auto* owned = FindRecord(_pProgress().UpgradeProgress, type, &UpgradeProgress::UpgradeType);
  // A record at level 0 counts as not owned, the same as no record.
  return owned && owned->Level >= 1 ? std::optional(owned->Level) : std::nullopt;
}

void PlayerProfile::IncreaseUpgradeLevel(eUpgradeType type) {
  const int level = TryGetUpgradeLevel(type).value_or(0) + 1;
  auto& upgrades = _pProgress().UpgradeProgress;
  // An existing record is overwritten and a new one is appended only when there is none, so buying
  // again does not add a second record for the type. A first purchase stores level 1.
  UpgradeProgress* owned = FindRecord(upgrades, type, &UpgradeProgress::UpgradeType);
  (owned ? *owned : upgrades.emplace_back()) = {type, level};
  TervaneSaveData::SyncSaveData();
  ProjectAnalytics::OnUpgradePurchased(ToText(type), level);
}

bool PlayerProfile::TryAddFishToCollection(eFishType fish) {
  if (!_playerProgress || !_playerProgress->TryAddFishCollected(fish)) return false;
  Log::Info("{0} TryAddFishToCollection. fishType={1} .. Added to collection", kLogTag, fish);
  return true;
}

bool PlayerProfile::IsAnyFishClaimable() {
  // The projection hands each collectible's fish type to IsFishClaimable, which looks the fish up
  // in the progress itself.
  return std::ranges::any_of(_pProgress().FishCollection.Collectibles, IsFishClaimable,
                             &FishCollectible::FishType);
}

void PlayerProfile::OnClaimFish(eFishType fish) {
  if (!_playerProgress) return;
  TervaneAudio::PlaySFX("UPGRADE");
  _playerProgress->OnFishClaimed(fish);
  TervaneSaveData::SyncSaveData();
}

void PlayerProfile::OnSkinUnlocked(eSkin skin) {
  if (!_playerProgress) return;
  ListExtensions::SafeAdd(_playerProgress->UnlockedSkins, skin);
  TervaneSaveData::SyncSaveData();
}

void PlayerProfile::OnTrailUnlocked(eTrail trail) {
  if (!_playerProgress) return;
  ListExtensions::SafeAdd(_playerProgress->UnlockedTrails, trail);
  TervaneSaveData::SyncSaveData();
}

eSkin PlayerProfile::GetCurrentSkin() { return Known(_pProgress().CurrentSkin, eSkin::NUM_SKINS); }

eTrail PlayerProfile::GetCurrentTrail() {
  // The trail enum's count is named NUM_SKINS as well.
  return Known(_pProgress().CurrentTrail, eTrail::NUM_SKINS);
}

bool PlayerProfile::IsSkinUnlock(eSkin skin) {
  return CollectionExtensions::Contains(_pProgress().UnlockedSkins, skin);
}

bool PlayerProfile::IsTrailUnlock(eTrail trail) {
  return CollectionExtensions::Contains(_pProgress().UnlockedTrails, trail);
}

void PlayerProfile::SwitchControls() {
  if (!_playerProgress) return;
  _playerProgress->SwitchControls();
  _OnSwitchControls.Raise(IsUsingLeftHandControls());
}

const LoadingScreenTips* PlayerProfile::GetLoadingTip() {
  const std::vector<LoadingScreenTips>& tips = GameData::Current()._loadingScreenTips;
  // Refilled only when it has run out, so a tip unlocked in the meantime waits for the next round.
  if (_runtimeLoadingTips.empty()) {
    for (std::size_t i = 0; i < tips.size(); ++i) {
      if (IsLevelUnlocked(tips[i].UnlockRegion, tips[i].UnlockLevel))
        _runtimeLoadingTips.push_back(i);
    }
  }
  // Still empty means that no tip is unlocked yet; the first one is then shown all the same.
  if (_runtimeLoadingTips.empty()) return tips.empty() ? nullptr : &tips.front();

  // Shuffling what is left on each call cannot bring a tip back early, as the one shown is
  // removed: three unlocked tips last three calls.
  ListExtensions::Shuffle(_runtimeLoadingTips);
  const LoadingScreenTips& tip = tips.at(_runtimeLoadingTips.front());
  _runtimeLoadingTips.pop_front();
  // Points into the game data's list and not into the queue, so removing the index leaves it
  // valid.
  return &tip;
}

}  // namespace sandfin
