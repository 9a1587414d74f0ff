/*
 * Describes a shop item's fields to the content system and hands the bought item over to the
 * player's profile.
 */
#include "game/profile/shop_item_data.h"

#include "engine/canvas/sprite.h"
#include "game/profile/player_profile.h"

namespace sandfin {

void ShopItemData::Describe(Type<ShopItemData>& type) {
  type.Field("ProductId", &ShopItemData::ProductId)
      .Field("Name", &ShopItemData::Name)
      .Field("NameNode", &ShopItemData::NameNode)
      .Field("ItemType", &ShopItemData::ItemType)
      .Field("Icon", &ShopItemData::Icon)
      .Field("Skin", &ShopItemData::Skin)
      .Field("Trail", &ShopItemData::Trail)
      .Field("Amount", &ShopItemData::Amount)
      .Field("MolluscsCost", &ShopItemData::MolluscsCost)
      .Field("IsRv", &ShopItemData::IsRv)
      .Field("RvIntervalTimeMins", &ShopItemData::RvIntervalTimeMins)
      .Field("AdPlacementId", &ShopItemData::AdPlacementId);
}

void ShopItemData::OnPurchased() const {
  // ItemType decides which single field matters: Amount for molluscs, Skin for a skin, Trail for a
  // trail. A skin item with Amount 50 therefore grants no molluscs. Neither the price nor a
  // running cool-down is looked at here.
  switch (ItemType) {
    case eShopItemType::MOLLUSCS: return PlayerProfile::AddMolluscs(Amount);
    case eShopItemType::SKIN: return PlayerProfile::OnSkinUnlocked(Skin);
    case eShopItemType::TRAIL: return PlayerProfile::OnTrailUnlocked(Trail);
  }
}

}  // namespace sandfin
