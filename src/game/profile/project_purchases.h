#pragma once

#include <map>

#include "framework/legacy_startup/initialisation_object.h"
#include "framework/startup/initialization_object.h"
#include "game/profile/shop_item_data.h"

namespace sandfin {

class TimedEvent;

/// The shop's catalogue, and the cool-downs of its free rewards, which go on across restarts.
class ProjectPurchases : public InitializationObject {
 public:
  using Items = std::vector<std::shared_ptr<ShopItemData>>;

  static void Describe(Type<ProjectPurchases>& type);

  Task<> Initialize() override;

  static Ref<ProjectPurchases> _pInstance();
  static Items GetItems();
  static std::shared_ptr<ShopItemData> GetItemByProductId(const std::string& productId);

  /// A cool-down that is running is left to run.
  static void StartRvShopItemTimedEvent(const std::string& productId);
  static bool IsRvShopItemTimedEventActive(const std::string& productId);
  static std::string GetRvShopItemRemainingTimeFormatted(const std::string& productId);

  static inline Event<const std::string&> _OnRvShopItemTimedEventFinished;

  InitialisationState _pInitialisationState = InitialisationState::WAITING_TO_START;

 private:
  static void OnRvShopItemTimedEventFinish(const std::string& productId);
  static TimedEvent* FindTimer(const std::string& productId);

  static inline Ref<ProjectPurchases> _instance;
  static inline std::map<std::string, std::shared_ptr<TimedEvent>> _rvShopItemTimedEvents;

  Items _shopItems;
};

/// Where an advertising service would go. The game has none, so its rewards are simply free.
class VideoAdManager : public Component {};

}  // namespace sandfin
