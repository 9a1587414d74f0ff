/*
 * Binds the sticker album's records to their field names and looks them up by kind of fish.
 * `GetNameLocalised` goes through `GetData`, so both treat a missing entry alike.
 */
#include "game/data/fish_collection_data.h"

#include "engine/canvas/sprite.h"

namespace sandfin {

// The parameter needs `sandfin::` because the member `Type` hides the template inside this struct.
void FishData::Describe(sandfin::Type<FishData>& type) {
  type.Field("Type", &FishData::Type)
      .Field("IconCollected", &FishData::IconCollected)
      .Field("IconUncollected", &FishData::IconUncollected)
      .Field("NameNode", &FishData::NameNode)
      .Field("NumToCollect", &FishData::NumToCollect)
      .Field("Reward", &FishData::Reward);
}

void FishCollectionData::Describe(Type<FishCollectionData>& type) {
  type.Field("_fishDatas", &FishCollectionData::_fishDatas);
}

// Null without an entry. The pointer leads into `_fishDatas`, so it must not be kept across a
// change to that list.
const FishData* FishCollectionData::GetData(eFishType fish) const {
  return FindRecord(_fishDatas, fish, &FishData::Type);
}

std::string FishCollectionData::GetNameLocalised(eFishType fish) const {
  const FishData* data = GetData(fish);
  return data ? data->GetNameLocalised() : "";
}

}  // namespace sandfin
