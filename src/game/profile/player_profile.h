#pragma once

#include <algorithm>
#include <deque>
#include <optional>

#include "framework/save/saveable.h"
#include "framework/startup/initialization_object.h"
#include "game/profile/player_progress.h"

namespace sandfin {

struct LoadingScreenTips;

struct LevelCount {
  int completed = 0;
  int total = 0;
};

/// The player's progress, for the whole run. Levels are counted from 0 within their region. What is
/// not said to save reaches the store with the next save, at the latest when the app is paused.
class PlayerProfile : public InitializationObject, public ISaveable {
 public:
  static constexpr int VERSION = 6;

  Task<> Initialize() override;
  std::string Id() const override { return "PlayerProfile"; }
  void ListSaveFields(SaveFields& fields) override;

  /// A fresh record until the saved one has been loaded.
  static PlayerProgress& _pProgress();

  // Molluscs. Each change saves. A balance below 0, which no spending leaves, reads as 0.
  static int GetMolluscsAmount() { return std::max(_pProgress().Molluscs, 0); }
  static void AddMolluscs(int amount);

  /// The caller has checked that the balance covers it.
  static void DeductMolluscs(int amount, const std::string& placement, const std::string& itemName);
  static void OnPickupMollusc();

  /// Keeps the best stars, and saves.
  static void OnLevelComplete(eMapRegion region, int level, int numStars);
  static bool IsLevelComplete(eMapRegion region, int level);
  /// From 0 to 3, whatever was stored.
  static int GetNumStarsForLevel(eMapRegion region, int level);
  static bool IsLevelUnlocked(eMapRegion region, int level);
  static bool IsLastLevel(eMapRegion region, int level);
  static void LockLevel(eMapRegion region, int level);
  static bool IsRegionComplete(eMapRegion region);
  static bool IsRegionUnlocked(eMapRegion region);
  /// Only the region's own levels count, each once.
  static LevelCount GetNumCompletedLevels(eMapRegion region);

  /// Leaves out the fact cards.
  static LevelCount GetNumCompletedPlayableLevels(eMapRegion region);

  // The endless mode.
  static bool IsPindrelModeUnlocked();
  static void UnlockPindrel_Debug() { _pProgress().IsPindrelUnlocked = true; }
  static int GetPindrelBestScore() { return std::max(_pProgress().PindrelBestScore, 0); }
  static void OnPindrelFinish(int score);
  static bool HasShownPindrelInfoPopup() { return _pProgress().HasShownPindrelInfoPopup; }
  static void OnShownPindrelInfoPopup() { _pProgress().HasShownPindrelInfoPopup = true; }

  /// The quiz revives again once two more levels have been completed.
  static bool _pCanUseQARevive() {
    return _playerProgress && _pProgress().NumLevelsSinceUsingQA > 1;
  }
  static void OnUseQARevive() { _pProgress().NumLevelsSinceUsingQA = 0; }

  /// The owned level, from 1; none for an upgrade that was never bought.
  static std::optional<int> TryGetUpgradeLevel(eUpgradeType type);

  /// Saves. Taking the price and minding the highest level are up to the caller.
  static void IncreaseUpgradeLevel(eUpgradeType type);

  // The sticker album.
  static bool TryAddFishToCollection(eFishType fish);
  static int GetNumFishCollected(eFishType fish) { return _pProgress().GetNumFishCollected(fish); }
  static bool IsFishClaimable(eFishType fish) { return _pProgress().IsFishClaimable(fish); }
  static bool IsFishClaimed(eFishType fish) { return _pProgress().IsFishClaimed(fish); }
  static bool IsAnyFishClaimable();

  /// Saves. Paying the reward is up to the caller.
  static void OnClaimFish(eFishType fish);

  // Skins and trails. Unlocking saves; selecting does not.
  static void OnSkinUnlocked(eSkin skin);
  static void OnTrailUnlocked(eTrail trail);
  static bool IsSkinUnlock(eSkin skin);
  static bool IsTrailUnlock(eTrail trail);
  /// A stored skin or trail that the game does not have reads as the default one.
  static eSkin GetCurrentSkin();
  static eTrail GetCurrentTrail();
  static void SetCurrentSkin(eSkin skin) { _pProgress().CurrentSkin = skin; }
  static void SetCurrentTrail(eTrail trail) { _pProgress().CurrentTrail = trail; }

  static bool IsUsingLeftHandControls() { return _pProgress().IsUsingLeftHandControls; }
  static void SwitchControls();

  /// Every unlocked tip comes once, in random order, before any comes again. Null without tips.
  static const LoadingScreenTips* GetLoadingTip();

  /// The level after the one last completed, until the map has shown it off.
  static inline std::pair<eMapRegion, int> _pNewLevelUnlocked{eMapRegion::UNDEFINED, -1};

  static inline Event<int> _OnMolluscsValueChanged;
  static inline Event<bool> _OnSwitchControls;

 private:
  static inline std::optional<PlayerProgress> _playerProgress;
  static inline std::deque<std::size_t> _runtimeLoadingTips;  ///< Indices into the game data's.
};

}  // namespace sandfin
