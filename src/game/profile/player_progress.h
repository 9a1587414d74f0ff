/*
 * Declares the records that make up the saved progress, nested as regions holding levels and a
 * collection holding fish stickers. The member initialisers are the state of a new player, and
 * each record lists its saved fields in its own Describe.
 */
#pragma once

#include <vector>

#include "game/data/global_defines.h"

// The saved form of the player's progress. Member names and their order are the save format.

namespace sandfin {

struct LevelProgress {
  static void Describe(Type<LevelProgress>& type);

  // Counts from 0 within its region.
  int Level = 0;
  int NumStars = 0;  ///< The best result.
  // Taken from FrontEndManager when the level is first completed. A replay does not refresh it.
  bool IsFactoid = false;
};

struct RegionProgress {
  static void Describe(Type<RegionProgress>& type);

  eMapRegion Region = eMapRegion::REGION_1;
  // The member has the same name as its element type and hides it inside the struct, so the type
  // must be written with its namespace.
  std::vector<sandfin::LevelProgress> LevelProgress;
};

struct UpgradeProgress {
  static void Describe(Type<UpgradeProgress>& type);

  eUpgradeType UpgradeType = eUpgradeType::EXTRA_LIFE;
  int Level = 0;
};

struct FishCollectible {
  static void Describe(Type<FishCollectible>& type);

  eFishType FishType = eFishType::GOLDEN_REDFISH;
  // Starts at 1 because a record is created by collecting the first fish.
  int NumCollected = 1;
  bool IsClaimed = false;
};

struct FishCollection {
  static void Describe(Type<FishCollection>& type);

  std::vector<FishCollectible> Collectibles;
};

struct PlayerProgress {
  static void Describe(Type<PlayerProgress>& type);

  /// False when the fish's sticker is already full.
  bool TryAddFishCollected(eFishType fish);
  int GetNumFishCollected(eFishType fish) const;
  bool IsFishClaimable(eFishType fish) const;
  bool IsFishClaimed(eFishType fish) const;
  void OnFishClaimed(eFishType fish);
  void SwitchControls() { IsUsingLeftHandControls = !IsUsingLeftHandControls; }

  int Version = 0;
  std::vector<RegionProgress> RegionProgressList;
  bool HasFreeUpgrade = false;
  int Molluscs = 0;
  std::vector<sandfin::UpgradeProgress> UpgradeProgress;
  sandfin::FishCollection FishCollection;
  std::vector<eSkin> UnlockedSkins;
  eSkin CurrentSkin = eSkin::DEFAULT;
  std::vector<eTrail> UnlockedTrails;
  eTrail CurrentTrail = eTrail::NONE;
  // OnLevelComplete adds 1 for each finished level, so a new player's first level brings it to 3.
  int NumLevelsSinceUsingQA = 2;
  int PindrelBestScore = 0;
  bool IsPindrelUnlocked = false;
  bool HasShownPindrelInfoPopup = false;
  std::vector<eMapRegion> ShownRegionCTAs;
  bool IsUsingLeftHandControls = false;
};

}  // namespace sandfin
