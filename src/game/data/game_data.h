#pragma once

#include "framework/singletons/data_asset_singleton.h"
#include "game/data/question_data.h"
#include "game/data/region_data.h"
#include "game/data/upgrade_data.h"

namespace sandfin {

class Texture;
class VideoClip;

struct ObjectiveTextData {
  static void Describe(Type<ObjectiveTextData>& type);

  std::string GetText() const { return DesignerText(ObjectiveNode, ObjectiveText); }

  eLevelObjectiveType ObjectiveType = eLevelObjectiveType::REACH_EXIT;
  std::string ObjectiveText;
  std::string ObjectiveNode;
};

/// A tip, which may show once its level is unlocked.
struct LoadingScreenTips {
  static void Describe(Type<LoadingScreenTips>& type);

  std::string GetText() const { return DesignerText(TipNode, TipText); }

  std::string TipText;
  std::string TipNode;
  std::shared_ptr<Sprite> SharkImage;
  eMapRegion UnlockRegion = eMapRegion::REGION_1;
  int UnlockLevel = 0;
};

struct LevelRewards {
  static void Describe(Type<LevelRewards>& type);

  int StarRating = 0;
  int MolluscReward = 0;
};

struct SkinData {
  static void Describe(Type<SkinData>& type);

  eSkin _skinType = eSkin::DEFAULT;
  std::shared_ptr<Texture> _texture;
};

/// Where a level stands among the regions.
struct LevelPlace {
  std::shared_ptr<RegionData> region;
  std::shared_ptr<LevelData> level;
  int index = 0;
};

/// The game's one configuration asset. Look-ups take the first match, and give none without one.
struct GameData : TervaneDataAssetSingleton<GameData> {
  static void Describe(Type<GameData>& type);

  /// The asset in the start scene's registry; without one, the resource.
  static GameData& Current();

  std::shared_ptr<RegionData> GetRegionData(eMapRegion region) const;
  std::optional<LevelPlace> TryGetRegionDataFromSceneName(const std::string& sceneName) const;
  const ObjectiveTextData* GetObjectiveTextData(eLevelObjectiveType type) const;

  /// The objectives of the level that the front end has selected.
  std::span<const LevelObjective> GetObjectivesDataForSelectedLevel() const;

  /// One of the questions whose level is unlocked.
  std::shared_ptr<QuestionData> GetRandomQuestion() const;
  int GetlevelCompleteMolluscReward(int stars, bool isStoryMode) const;

  float _appOpenAdIntervalHrs = 0;
  float _loadingDelay = 0;            ///< Seconds that the loading screen holds after a load.
  int _wallBreakSpeedBoostLevel = 0;  ///< The speed upgrade from which a boost breaks walls.
  bool _showPreyVisionCones = false;
  int _startMolluscs = 50;
  int _numMolluscsCTA = 100;

  float _pindrelTime = 0;
  float _pindrelCheckpointTime = 0;
  int _pindrelCheckpointScore = 0;
  float _pindrelComboBarSpeed = 0;
  int _pindrelCombosMax = 0;
  Vec2 _pindrelMinMaxCheckpointDistance{0};
  int _pindrelNumCheckpoints = 0;
  Vec2 _pindrelNetDangerZonePosOffset{-2, 4};
  Vec2 _pindrelNetDangerZoneSpawnTime{3, 5};
  Vec2 _pindrelNetSpawnTime{2, 4};
  float _pindrelNetSpawnChanceLeft = 0.5F;

  float _maxHealth = 0;
  float _healthDrainImpact = 0;
  float _healthGainPrey = 0;

  int _numMolluscsPerPickup = 10;
  Ref<SceneObject> _molluscPickupTemplate;
  Ref<SceneObject> _speedBoostPickupTemplate;
  Ref<SceneObject> _letterPickupTemplate;

  std::vector<ObjectiveTextData> _objectiveTextData;
  std::vector<std::shared_ptr<RegionData>> _regionData;  ///< Each unlocks the next.
  std::vector<UpgradeData> _upgradeData;
  std::vector<LoadingScreenTips> _loadingScreenTips;
  std::vector<std::shared_ptr<QuestionData>> _questions;
  std::vector<LevelRewards> _storyModeRewards;
  std::vector<LevelRewards> _endlessModeRewards;

  float _qteDuration = 0;
  float _qteTimeGreat = 0;
  float _qteTimePerfect = 0;

  std::vector<std::shared_ptr<VideoClip>> _videoClips;
  std::vector<SkinData> _skinData;
};

}  // namespace sandfin
