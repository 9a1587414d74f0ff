/*
 * Holds the shop catalogue and runs one cool-down timer for each free reward in it, keyed by
 * ProductId. Initialize builds the timers from the items; until it has run, each timer lookup
 * finds nothing and the queries report no cool-down. When a timer ends, its product id is passed
 * on through _OnRvShopItemTimedEventFinished.
 */
#include "game/profile/project_purchases.h"

#include "framework/save/timed_event.h"

namespace sandfin {

void ProjectPurchases::Describe(Type<ProjectPurchases>& type) {
  type.Base<InitializationObject>().Field("_shopItems", &ProjectPurchases::_shopItems);
}

Task<> ProjectPurchases::Initialize() {
  // The map is static and outlives an instance. Without the clear, a second run would find its own
  // old timers and throw the duplicate error.
  _rvShopItemTimedEvents.clear();
  for (const auto& item : _shopItems) {
    if (!item || !item->IsRv) continue;
    if (FindTimer(item->ProductId))
      throw DataError("Two free rewards are named " + item->ProductId);
    _rvShopItemTimedEvents[item->ProductId] = std::make_shared<TimedEvent>(
        item->ProductId, TimeSpan::FromMinutes(item->RvIntervalTimeMins),
        OnRvShopItemTimedEventFinish);
  }
  co_return;
}

Ref<ProjectPurchases> ProjectPurchases::_pInstance() {
  // The search is repeated on each call until an instance turns up, and only then is the result
  // kept.
  if (!_instance) _instance = FindFirst<ProjectPurchases>();
  return _instance;
}

ProjectPurchases::Items ProjectPurchases::GetItems() {
  // Returns a copy of the list, though the items in it are shared.
  return _pInstance() ? _pInstance()->_shopItems : Items();
}

std::shared_ptr<ShopItemData> ProjectPurchases::GetItemByProductId(const std::string& productId) {
  for (const auto& item : GetItems()) {
    if (item && item->ProductId == productId) return item;
  }
  return nullptr;
}

void ProjectPurchases::StartRvShopItemTimedEvent(const std::string& productId) {
  TimedEvent* timer = FindTimer(productId);
  if (timer && GetItemByProductId(productId)) timer->Start();
}

bool ProjectPurchases::IsRvShopItemTimedEventActive(const std::string& productId) {
  const TimedEvent* timer = FindTimer(productId);
  return timer && timer->IsRunning;
}

std::string ProjectPurchases::GetRvShopItemRemainingTimeFormatted(const std::string& productId) {
  const TimedEvent* timer = FindTimer(productId);
  return timer ? timer->GetRemainingFormatted() : "";
}

void ProjectPurchases::OnRvShopItemTimedEventFinish(const std::string& productId) {
  _OnRvShopItemTimedEventFinished.Raise(productId);
}

TimedEvent* ProjectPurchases::FindTimer(const std::string& productId) {
  const auto timer = _rvShopItemTimedEvents.find(productId);
  // The map owns the timer, so use the pointer at once and do not store it: the next Initialize
  // empties the map.
  return timer == _rvShopItemTimedEvents.end() ? nullptr : timer->second.get();
}

}  // namespace sandfin
