/*
 * Answers questions about levels and regions from two sources: the player's stored progress and
 * the levels listed in the game data. A level counts as complete when its region holds a record
 * for it, and both level and region unlocking are worked out from that on demand. OnLevelComplete
 * is the way in for new results: it changes the records first and syncs the save last. Level
 * numbers start at 0 and match positions in the region's LevelData.
 */
#include "framework/save/tervane_save_data.h"
#include "game/data/game_data.h"
#include "game/flow/front_end_manager.h"
#include "game/profile/player_profile.h"

namespace sandfin {
namespace {

constexpr int kMostStars = 3;

// The result points into RegionProgressList, so adding a region can leave it dangling. Look the
// region up again after a push_back.
RegionProgress* FindRegion(eMapRegion region) {
  return FindRecord(PlayerProfile::_pProgress().RegionProgressList, region,
                    &RegionProgress::Region);
}

LevelProgress* FindLevel(eMapRegion region, int level) {
  RegionProgress* record = FindRegion(region);
  return record ? FindRecord(record->LevelProgress, level, &LevelProgress::Level) : nullptr;
}

/// A stored record of a level that the region does not have, or a second one, counts for nothing.
LevelCount CountLevels(eMapRegion region, bool withFactoids) {
  // The stored record's flag decides what counts as completed, and the game data's flag decides
  // the total. With five levels, one of them a factoid, and levels 0 to 2 stored with level 1 as
  // the factoid, the count is 3 of 5 with factoids and 2 of 4 without.
  const auto data = GameData::Current().GetRegionData(region);
  if (!data) return {};
  LevelCount count;
  for (int level = 0; level < std::ssize(data->LevelData); ++level) {
    const LevelProgress* record = FindLevel(region, level);
    if (record && (withFactoids || !record->IsFactoid)) ++count.completed;
    if (withFactoids || !data->LevelData[level].IsFactoid) ++count.total;
  }
  return count;
}

}  // namespace

void PlayerProfile::OnLevelComplete(eMapRegion region, int level, int numStars) {
  // The region must exist before the level is looked up, because the branch for a first completion
  // dereferences FindRegion without a check.
  if (!FindRegion(region)) _pProgress().RegionProgressList.push_back({.Region = region});
  if (LevelProgress* record = FindLevel(region, level)) {
    // A replay can only raise the result: 3 stars followed by 1 stays at 3.
    record->NumStars = std::max(record->NumStars, numStars);
  } else {
    FindRegion(region)->LevelProgress.push_back(
        {level, numStars, FrontEndManager::IsFactoidLevel(region, level)});
  }
  int& sinceQuiz = _pProgress().NumLevelsSinceUsingQA;
  // The upper bound leaves room for the added 1, so the counter stops at the int maximum instead
  // of overflowing. A negative stored value is lifted to 0 and becomes 1.
  sinceQuiz = Clamp(sinceQuiz, 0, std::numeric_limits<int>::max() - 1) + 1;
  _pNewLevelUnlocked = {region, level + 1};
  TervaneSaveData::SyncSaveData();
}

bool PlayerProfile::IsLevelComplete(eMapRegion region, int level) {
  // The record itself is the proof, so a level finished with 0 stars is complete.
  return FindLevel(region, level) != nullptr;
}

int PlayerProfile::GetNumStarsForLevel(eMapRegion region, int level) {
  const LevelProgress* record = FindLevel(region, level);
  // Stars are stored as given and limited on reading, so a stored 7 reads as 3.
  return record ? Clamp(record->NumStars, 0, kMostStars) : 0;
}

bool PlayerProfile::IsLevelUnlocked(eMapRegion region, int level) {
  return level == 0 || IsLevelComplete(region, level - 1);
}

bool PlayerProfile::IsLastLevel(eMapRegion region, int level) {
  const auto data = GameData::Current().GetRegionData(region);
  // With ten levels, 9 and anything above it are last. The signed size matters for an empty list,
  // where an unsigned 0 - 1 would wrap to a huge number.
  return data && level >= std::ssize(data->LevelData) - 1;
}

void PlayerProfile::LockLevel(eMapRegion region, int level) {
  RegionProgress* record = FindRegion(region);
  if (!record || level == 0) return;
  std::erase_if(record->LevelProgress, [&](const LevelProgress& l) { return l.Level == level; });
}

bool PlayerProfile::IsRegionComplete(eMapRegion region) {
  const LevelCount count = GetNumCompletedLevels(region);
  return count.completed >= count.total;
}

bool PlayerProfile::IsRegionUnlocked(eMapRegion region) {
  if (region == eMapRegion::REGION_1) return true;
  const auto& regions = GameData::Current()._regionData;
  // A region opens when the one directly before it in _regionData is complete. For C in the list
  // A, B, C, the pair A and B fails on the region test, then B and C asks whether B is complete. A
  // null entry never forms a matching pair.
  const auto opens = [&](const auto& earlier, const auto& later) {
    return earlier && later && later->Region == region && IsRegionComplete(earlier->Region);
  };
  return std::ranges::adjacent_find(regions, opens) != regions.end();
}

LevelCount PlayerProfile::GetNumCompletedLevels(eMapRegion region) {
  return CountLevels(region, /*withFactoids=*/true);
}

LevelCount PlayerProfile::GetNumCompletedPlayableLevels(eMapRegion region) {
  return CountLevels(region, /*withFactoids=*/false);
}

}  // namespace sandfin
