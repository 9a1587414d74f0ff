#pragma once

#include "engine/scene/content.h"
#include "game/data/global_defines.h"
#include "game/data/look_up.h"

namespace sandfin {

class Sprite;

struct LevelObjective {
  static void Describe(sandfin::Type<LevelObjective>& type);

  eLevelObjectiveType Type = eLevelObjectiveType::REACH_EXIT;
  int Value = 0;                                   ///< The count to reach.
  eFishType FishType = eFishType::GOLDEN_REDFISH;  ///< Whose sticker `COMPLETE_STICKER` asks for.
};

/// One stop on a region's map: a level to play, or a fact card to read.
struct LevelData {
  static void Describe(Type<LevelData>& type);

  std::string GetFactoidTitleText() const {
    return DesignerText(FactoidTitleNode, FactoidTitleText);
  }
  std::string GetFactoidText() const { return DesignerText(FactoidNode, FactoidText); }

  /// Turns `Letters` to upper case, and gives its characters.
  std::u32string GetLevelLetters();

  bool IsFactoid = false;
  int MolluscBonus = 100;
  std::string Letters = "ENDANGERED";
  Ref<SceneObject> ComicTemplateStart;
  Ref<SceneObject> ComicTemplateEnd;

  bool IsTimed = false;
  float LevelTime = 0;
  float PreyAddedTime = 0;

  bool UseFoW = false;
  bool UseFoWPlayerRevealer = false;
  Color FoWColour = kBlack;

  std::string SceneName;
  Vec2Int MolluscsMinMax{10, 20};  ///< Both ends included.
  Vec2Int SpeedMinMax{10, 20};

  Vec2 NetDangerZonePosOffset{-2, 4};  ///< The lane's edges along world z, from the shark.
  Vec2 NetDangerZoneSpawnTime{3, 5};
  Vec2 NetSpawnTime{2, 4};
  float NetSpawnChanceLeft = 0.5F;  ///< The chance that a net sweeps towards the left.

  std::vector<LevelObjective> Objectives;

  std::string FactoidTitleText;
  std::string FactoidTitleNode;
  std::string FactoidText;
  std::string FactoidNode;
  std::shared_ptr<Sprite> FactoidImage;
};

struct RegionData : Asset {
  static void Describe(Type<RegionData>& type);

  std::string GetRegionNameText() const { return DesignerText(RegionNameNode, RegionName); }

  /// The record itself, which keeps its region alive; none, with an error, for a bad index.
  std::shared_ptr<sandfin::LevelData> GetlevelData(int index);
  bool IsLastLevel(const sandfin::LevelData& level) const;

  eMapRegion Region = eMapRegion::REGION_1;
  std::string RegionName;
  std::string RegionNameNode;
  Ref<SceneObject> ComicTemplate;
  std::vector<sandfin::LevelData> LevelData;
};

}  // namespace sandfin
