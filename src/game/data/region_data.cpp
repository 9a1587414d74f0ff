/*
 * Binds regions, their levels and the levels' objectives to stored field names, and hands out
 * levels by index. A region owns its levels by value, so a level has no life of its own: pointers
 * to one share ownership of the whole region.
 */
#include "game/data/region_data.h"

#include "engine/canvas/sprite.h"

namespace sandfin {

// `sandfin::` is needed because the member `Type` hides the template of that name.
void LevelObjective::Describe(sandfin::Type<LevelObjective>& type) {
  type.Field("Type", &LevelObjective::Type)
      .Field("Value", &LevelObjective::Value)
      .Field("FishType", &LevelObjective::FishType);
}

void LevelData::Describe(Type<LevelData>& type) {
  type.Field("IsFactoid", &LevelData::IsFactoid)
      .Field("MolluscBonus", &LevelData::MolluscBonus)
      .Field("Letters", &LevelData::Letters)
      .Field("ComicTemplateStart", &LevelData::ComicTemplateStart)
      .Field("ComicTemplateEnd", &LevelData::ComicTemplateEnd)
      .Field("IsTimed", &LevelData::IsTimed)
      .Field("LevelTime", &LevelData::LevelTime)
      .Field("PreyAddedTime", &LevelData::PreyAddedTime)
      .Field("UseFoW", &LevelData::UseFoW)
      .Field("UseFoWPlayerRevealer", &LevelData::UseFoWPlayerRevealer)
      .Field("FoWColour", &LevelData::FoWColour)
      .Field("SceneName", &LevelData::SceneName)
      .Field("MolluscsMinMax", &LevelData::MolluscsMinMax)
      .Field("SpeedMinMax", &LevelData::SpeedMinMax)
      .Field("NetDangerZonePosOffset", &LevelData::NetDangerZonePosOffset)
      .Field("NetDangerZoneSpawnTime", &LevelData::NetDangerZoneSpawnTime)
      .Field("NetSpawnTime", &LevelData::NetSpawnTime)
      .Field("NetSpawnChanceLeft", &LevelData::NetSpawnChanceLeft)
      .Field("Objectives", &LevelData::Objectives)
      .Field("FactoidTitleText", &LevelData::FactoidTitleText)
      .Field("FactoidTitleNode", &LevelData::FactoidTitleNode)
      .Field("FactoidText", &LevelData::FactoidText)
      .Field("FactoidNode", &LevelData::FactoidNode)
      .Field("FactoidImage", &LevelData::FactoidImage);
}

// The change to `Letters` stays in the record, so a repeated call finds it in upper case already.
// Decoding gives one element per code point, so an accented letter that takes two bytes in UTF-8
// still counts as one letter. "ENDANGERED" gives 10.
std::u32string LevelData::GetLevelLetters() {
  Letters = ToUpper(Letters);
  return DecodeUtf8(Letters);
}

// A member may be bound under two names: the last two lines lead to the same members as
// `RegionName` and `RegionNameNode`, so both spellings load.
void RegionData::Describe(Type<RegionData>& type) {
  type.Field("Region", &RegionData::Region)
      .Field("RegionName", &RegionData::RegionName)
      .Field("RegionNameNode", &RegionData::RegionNameNode)
      .Field("ComicTemplate", &RegionData::ComicTemplate)
      .Field("LevelData", &RegionData::LevelData);
  // Older packs call a region an area.
  type.Field("AreaName", &RegionData::RegionName)
      .Field("AreaNameNode", &RegionData::RegionNameNode);
}

std::shared_ptr<LevelData> RegionData::GetlevelData(int index) {
  // The returned pointer shares the region's reference count but points at the record. This needs
  // the region itself to be held by a `shared_ptr`. It does not protect against `LevelData`
  // growing, which can move the records.
  if (index >= 0 && index < std::ssize(LevelData)) return {shared_from_this(), &LevelData[index]};
  Log::Error("Region {0}. Attempt to get level data at index {1} failed.", Region, index);
  return nullptr;
}

// Compares addresses, not contents, so `level` must be the record inside this region; a copy of
// the last level gives false. The empty test comes first because `back()` is undefined on an empty
// vector.
bool RegionData::IsLastLevel(const sandfin::LevelData& level) const {
  return !LevelData.empty() && &level == &LevelData.back();
}

}  // namespace sandfin
