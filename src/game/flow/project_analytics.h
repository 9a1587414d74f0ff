/*
 * Declares static calls, one for each kind of event, that keep no state and can be made without an
 * instance. They return nothing, so a caller cannot learn from them whether an event went out.
 */
#pragma once

#include <string>

#include "game/data/global_defines.h"

namespace sandfin {

/// Every analytics event that the game sends. Campaign levels are numbered from 1 here.
class ProjectAnalytics {
 public:
  static void OnLevelStart(eMapRegion region, int level, const std::string& levelType);
  // `passed` also decides how the level's progression step is closed.
  static void OnLevelEnded(eMapRegion region, int level, const std::string& levelType, bool passed,
                           int stars, int trashPilesSmashed, int speedBoostsUsed,
                           int fishCollected);
  static void OnLevelQuit(eMapRegion region, int level, const std::string& levelType,
                          bool isSettingsQuit);
  // `level` and `factoidId` are separate numbers, and neither is derived from the other here.
  static void OnFactoidComplete(eMapRegion region, int level, int factoidId, bool isRewardClaimed);
  // `balanceBefore` has to be read before paying: spending 30 out of 100 is reported as 30 and
  // 100.
  static void OnSpendClams(int amount, int balanceBefore, const std::string& placement,
                           const std::string& itemName);
  static void OnDonation(eMapRegion region);
  static void OnCtaInteracted(const std::string& id, bool interacted, bool closed);
  static void OnUpgradePurchased(const std::string& upgradeId, int level);
  static void OnComicWatched(const std::string& comicId);
  static void OnShownLoadingScreenTip(const std::string& node);
  static void OnFishCaught(eFishType fish, eMapRegion region, int level, int total);
  static void OnSmashedTrash(eMapRegion region, int level, int total);
  static void OnAnswerQuestion(const std::string& questionId, bool isCorrect, eMapRegion region,
                               int level);
};

}  // namespace sandfin
