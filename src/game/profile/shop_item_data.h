#pragma once

#include "engine/scene/content.h"
#include "game/data/global_defines.h"
#include "game/data/look_up.h"

namespace sandfin {

class Sprite;

struct ShopItemData : Asset {
  static void Describe(Type<ShopItemData>& type);

  std::string GetName() const { return DesignerText(NameNode, Name); }

  /// Grants the item. Taking its price is up to the seller.
  void OnPurchased() const;

  std::string ProductId;
  std::string Name;
  std::string NameNode;
  eShopItemType ItemType = eShopItemType::MOLLUSCS;
  std::shared_ptr<Sprite> Icon;
  eSkin Skin = eSkin::DEFAULT;
  eTrail Trail = eTrail::NONE;
  int Amount = 1;
  int MolluscsCost = 0;  ///< Zero for an item that is not sold for molluscs.
  bool IsRv = false;     ///< A free reward, which then cools down.
  float RvIntervalTimeMins = 0;
  std::string AdPlacementId;
};

}  // namespace sandfin
