/*
 * Binds the configuration asset to its field names and answers questions about it. The look-ups
 * walk the asset's own lists, and some combine them with state from elsewhere: the front end's
 * selected level, or the player's unlocked levels. They leave the asset unchanged. Several results
 * point into it, so the asset and its lists must stay in place while those are in use.
 */
#include "game/data/game_data.h"

#include "engine/canvas/sprite.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/video/video_player.h"
#include "game/flow/front_end_manager.h"
#include "game/profile/player_profile.h"

namespace sandfin {

// `ObjectiveNode` is the localisation key and `ObjectiveText` the literal that `GetText` gives
// when the key is empty.
void ObjectiveTextData::Describe(Type<ObjectiveTextData>& type) {
  type.Field("ObjectiveType", &ObjectiveTextData::ObjectiveType)
      .Field("ObjectiveText", &ObjectiveTextData::ObjectiveText)
      .Field("ObjectiveNode", &ObjectiveTextData::ObjectiveNode);
}

void LoadingScreenTips::Describe(Type<LoadingScreenTips>& type) {
  type.Field("TipText", &LoadingScreenTips::TipText)
      .Field("TipNode", &LoadingScreenTips::TipNode)
      .Field("SharkImage", &LoadingScreenTips::SharkImage)
      .Field("UnlockRegion", &LoadingScreenTips::UnlockRegion)
      .Field("UnlockLevel", &LoadingScreenTips::UnlockLevel);
}

// One row of a reward table. `StarRating` is the key that `GetlevelCompleteMolluscReward` searches
// for, so a second row with the same rating in one list is never reached.
void LevelRewards::Describe(Type<LevelRewards>& type) {
  type.Field("StarRating", &LevelRewards::StarRating)
      .Field("MolluscReward", &LevelRewards::MolluscReward);
}

void SkinData::Describe(Type<SkinData>& type) {
  type.Field("_skinType", &SkinData::_skinType).Field("_texture", &SkinData::_texture);
}

// The strings are the names under which the data is stored, and the pointers say where each value
// goes. A new tunable needs a line here as well as a member, or it keeps its default from the
// header. A member can be renamed freely as long as its string stays.
void GameData::Describe(Type<GameData>& type) {
  type.Field("_appOpenAdIntervalHrs", &GameData::_appOpenAdIntervalHrs)
      .Field("_loadingDelay", &GameData::_loadingDelay)
      .Field("_wallBreakSpeedBoostLevel", &GameData::_wallBreakSpeedBoostLevel)
      .Field("_showPreyVisionCones", &GameData::_showPreyVisionCones)
      .Field("_startMolluscs", &GameData::_startMolluscs)
      .Field("_numMolluscsCTA", &GameData::_numMolluscsCTA)
      .Field("_pindrelTime", &GameData::_pindrelTime)
      .Field("_pindrelCheckpointTime", &GameData::_pindrelCheckpointTime)
      .Field("_pindrelCheckpointScore", &GameData::_pindrelCheckpointScore)
      .Field("_pindrelComboBarSpeed", &GameData::_pindrelComboBarSpeed)
      .Field("_pindrelCombosMax", &GameData::_pindrelCombosMax)
      .Field("_pindrelMinMaxCheckpointDistance", &GameData::_pindrelMinMaxCheckpointDistance)
      .Field("_pindrelNumCheckpoints", &GameData::_pindrelNumCheckpoints)
      .Field("_pindrelNetDangerZonePosOffset", &GameData::_pindrelNetDangerZonePosOffset)
      .Field("_pindrelNetDangerZoneSpawnTime", &GameData::_pindrelNetDangerZoneSpawnTime)
      .Field("_pindrelNetSpawnTime", &GameData::_pindrelNetSpawnTime)
      .Field("_pindrelNetSpawnChanceLeft", &GameData::_pindrelNetSpawnChanceLeft)
      .Field("_maxHealth", &GameData::_maxHealth)
      .Field("_healthDrainImpact", &GameData::_healthDrainImpact)
      .Field("_healthGainPrey", &GameData::_healthGainPrey)
      .Field("_numMolluscsPerPickup", &GameData::_numMolluscsPerPickup)
      .Field("_molluscPickupTemplate", &GameData::_molluscPickupTemplate)
      .Field("_speedBoostPickupTemplate", &GameData::_speedBoostPickupTemplate)
      .Field("_letterPickupTemplate", &GameData::_letterPickupTemplate)
      .Field("_objectiveTextData", &GameData::_objectiveTextData)
      .Field("_regionData", &GameData::_regionData)
      .Field("_upgradeData", &GameData::_upgradeData)
      .Field("_loadingScreenTips", &GameData::_loadingScreenTips)
      .Field("_questions", &GameData::_questions)
      .Field("_storyModeRewards", &GameData::_storyModeRewards)
      .Field("_endlessModeRewards", &GameData::_endlessModeRewards)
      .Field("_qteDuration", &GameData::_qteDuration)
      .Field("_qteTimeGreat", &GameData::_qteTimeGreat)
      .Field("_qteTimePerfect", &GameData::_qteTimePerfect)
      .Field("_videoClips", &GameData::_videoClips)
      .Field("_skinData", &GameData::_skinData);
}

// The registry comes first, so an asset registered there takes precedence over the singleton's own
// instance. The caller gets a reference without ownership, so it must not outlive the asset.
GameData& GameData::Current() {
  const auto registered = TervaneDataAssetRegistry::GetDataAsset<GameData>();
  return registered ? *registered : *_pInstance();
}

std::shared_ptr<RegionData> GameData::GetRegionData(eMapRegion region) const {
  for (const auto& data : _regionData) {
    // The list may hold empty slots, which are passed over.
    if (data && data->Region == region) return data;
  }
  return nullptr;
}

std::optional<LevelPlace> GameData::TryGetRegionDataFromSceneName(
    const std::string& sceneName) const {
  for (const auto& region : _regionData) {
    // Testing `region` in the loop condition skips an empty slot without reading its levels. The
    // index is signed to match `std::ssize` and the `int` in `LevelPlace`.
    for (int index = 0; region && index < std::ssize(region->LevelData); ++index) {
      if (region->LevelData[index].SceneName != sceneName) continue;
      // The first match ends the search through both loops, so a scene name that is used twice
      // resolves to the earlier region, and within it to the lower index. The index counts every
      // stop of the region, fact cards included.
      return LevelPlace{region, region->GetlevelData(index), index};
    }
  }
  return std::nullopt;
}

// Null for an objective type without a text, so callers must check before they call `GetText`.
const ObjectiveTextData* GameData::GetObjectiveTextData(eLevelObjectiveType type) const {
  return FindRecord(_objectiveTextData, type, &ObjectiveTextData::ObjectiveType);
}

std::span<const LevelObjective> GameData::GetObjectivesDataForSelectedLevel() const {
  const auto region = GetRegionData(FrontEndManager::_pSelectedRegion);
  const int index = FrontEndManager::_pSelectedLevelIndex;
  // The index is checked here instead of through `GetlevelData`, which would log an error; having
  // no valid selection is an ordinary case that gives an empty span. With 5 levels, indices 0 to 4
  // pass.
  if (!region || index < 0 || index >= std::ssize(region->LevelData)) return {};
  // The span views the region's own vector. It stays valid after the local `region` is gone
  // because `_regionData` holds the region too.
  return region->LevelData[index].Objectives;
}

std::shared_ptr<QuestionData> GameData::GetRandomQuestion() const {
  // A copy of the pointers, not of the questions, so that filtering leaves the asset's list whole.
  auto questions = _questions;
  std::erase_if(questions, [](const auto& question) {
    // The null test must come first, as the unlock test reads through the pointer.
    return !question ||
           !PlayerProfile::IsLevelUnlocked(question->UnlockRegion, question->UnlockLevel);
  });
  // Without this an empty list would still be indexed below. A new player with no unlocked
  // question gets null.
  if (questions.empty()) return nullptr;
  // The upper bound is the size itself and is left out of the draw: three questions give an index
  // from 0 to 2.
  return questions[Random().Range(0, static_cast<int>(questions.size()))];
}

int GameData::GetlevelCompleteMolluscReward(int stars, bool isStoryMode) const {
  const auto& rewards = isStoryMode ? _storyModeRewards : _endlessModeRewards;
  // The rating must match exactly. With rows for 1 and 3 stars, a result of 2 stars pays 0, not
  // the row below it.
  const LevelRewards* reward = FindRecord(rewards, stars, &LevelRewards::StarRating);
  return reward ? reward->MolluscReward : 0;
}

}  // namespace sandfin
