/*
 * Keeps the fish sticker counts and describes the saved progress records by field name. A sticker
 * record appears with the first fish of its type, counts up until it reaches the number in
 * FishCollectionData, can then be claimed, and stays in the list once claimed. The methods change
 * memory only; none of them syncs the save.
 */
#include "game/profile/player_progress.h"

#include "game/data/fish_collection_data.h"

namespace sandfin {
namespace {

// The collection is taken as auto& so that const and mutable callers share one lookup: a const
// collection gives a pointer to const. The pointer goes stale when Collectibles grows.
auto* FindFish(auto& collection, eFishType fish) {
  return FindRecord(collection.Collectibles, fish, &FishCollectible::FishType);
}

// A fish without collection data is never full, so its count has no limit here and its sticker
// never becomes claimable. With NumToCollect at 5, a count of 4 is not full, while 5 or more is.
bool IsFull(const FishCollectible& sticker) {
  const FishData* data = FishCollectionData::_pInstance()->GetData(sticker.FishType);
  return data && sticker.NumCollected >= data->NumToCollect;
}

}  // namespace

// Level is given as the identity, the same member that the level lookup matches on.
void LevelProgress::Describe(Type<LevelProgress>& type) {
  type.Identity("Level", &LevelProgress::Level)
      .Field("NumStars", &LevelProgress::NumStars)
      .Field("IsFactoid", &LevelProgress::IsFactoid);
}

void RegionProgress::Describe(Type<RegionProgress>& type) {
  type.Identity("Region", &RegionProgress::Region)
      .Field("LevelProgress", &RegionProgress::LevelProgress);
}

void UpgradeProgress::Describe(Type<UpgradeProgress>& type) {
  type.Identity("UpgradeType", &UpgradeProgress::UpgradeType)
      .Field("Level", &UpgradeProgress::Level);
}

void FishCollectible::Describe(Type<FishCollectible>& type) {
  type.Identity("FishType", &FishCollectible::FishType)
      .Field("NumCollected", &FishCollectible::NumCollected)
      .Field("IsClaimed", &FishCollectible::IsClaimed);
}

void FishCollection::Describe(Type<FishCollection>& type) {
  type.Field("Collectibles", &FishCollection::Collectibles);
}

// The strings are the names used in the save, so renaming a member in C++ must leave its string
// alone. A new saved member needs its own entry here besides its declaration.
void PlayerProgress::Describe(Type<PlayerProgress>& type) {
  type.Field("Version", &PlayerProgress::Version)
      .Field("RegionProgressList", &PlayerProgress::RegionProgressList)
      .Field("HasFreeUpgrade", &PlayerProgress::HasFreeUpgrade)
      .Field("Molluscs", &PlayerProgress::Molluscs)
      .Field("UpgradeProgress", &PlayerProgress::UpgradeProgress)
      .Field("FishCollection", &PlayerProgress::FishCollection)
      .Field("UnlockedSkins", &PlayerProgress::UnlockedSkins)
      .Field("CurrentSkin", &PlayerProgress::CurrentSkin)
      .Field("UnlockedTrails", &PlayerProgress::UnlockedTrails)
      .Field("CurrentTrail", &PlayerProgress::CurrentTrail)
      .Field("NumLevelsSinceUsingQA", &PlayerProgress::NumLevelsSinceUsingQA)
      .Field("PindrelBestScore", &PlayerProgress::PindrelBestScore)
      .Field("IsPindrelUnlocked", &PlayerProgress::IsPindrelUnlocked)
      .Field("HasShownPindrelInfoPopup", &PlayerProgress::HasShownPindrelInfoPopup)
      .Field("ShownRegionCTAs", &PlayerProgress::ShownRegionCTAs)
      .Field("IsUsingLeftHandControls", &PlayerProgress::IsUsingLeftHandControls);
}

bool PlayerProgress::TryAddFishCollected(eFishType fish) {
  FishCollectible* sticker = FindFish(FishCollection, fish);
  // The limit is tested before the count goes up, so a full sticker stays as it is and the caller
  // learns that nothing was added.
  if (sticker && IsFull(*sticker)) return false;
  if (sticker) {
    ++sticker->NumCollected;
  } else {
    // No count is given because NumCollected defaults to 1, which already stands for this fish.
    // Adding 1 as well would count the first one twice.
    FishCollection.Collectibles.push_back({.FishType = fish});
  }
  return true;
}

int PlayerProgress::GetNumFishCollected(eFishType fish) const {
  const FishCollectible* sticker = FindFish(FishCollection, fish);
  return sticker ? sticker->NumCollected : 0;
}

bool PlayerProgress::IsFishClaimable(eFishType fish) const {
  const FishCollectible* sticker = FindFish(FishCollection, fish);
  // Claimed stickers drop out here although they remain full, which keeps a reward from being
  // offered a second time.
  return sticker && !sticker->IsClaimed && IsFull(*sticker);
}

bool PlayerProgress::IsFishClaimed(eFishType fish) const {
  const FishCollectible* sticker = FindFish(FishCollection, fish);
  return sticker && sticker->IsClaimed;
}

void PlayerProgress::OnFishClaimed(eFishType fish) {
  // Does not test that the sticker is full, so callers ask IsFishClaimable first. A fish that was
  // never collected has no record and is ignored.
  if (FishCollectible* sticker = FindFish(FishCollection, fish)) sticker->IsClaimed = true;
}

}  // namespace sandfin
