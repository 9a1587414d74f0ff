#pragma once

#include "framework/singletons/data_asset_singleton.h"
#include "game/data/global_defines.h"
#include "game/data/look_up.h"

namespace sandfin {

class Sprite;

/// A kind of fish as the sticker album knows it.
struct FishData {
  static void Describe(sandfin::Type<FishData>& type);

  std::string GetNameLocalised() const { return DesignerText(NameNode); }

  eFishType Type = eFishType::GOLDEN_REDFISH;
  std::shared_ptr<Sprite> IconCollected;
  std::shared_ptr<Sprite> IconUncollected;
  std::string NameNode;
  int NumToCollect = 3;  ///< Catches that fill the sticker.
  int Reward = 200;      ///< Molluscs for claiming it.
};

class FishCollectionData : public TervaneDataAssetSingleton<FishCollectionData> {
 public:
  static void Describe(Type<FishCollectionData>& type);

  const FishData* GetData(eFishType fish) const;

  /// Empty for a fish without an entry.
  std::string GetNameLocalised(eFishType fish) const;

 private:
  std::vector<FishData> _fishDatas;
};

}  // namespace sandfin
