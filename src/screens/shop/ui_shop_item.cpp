/*
 * Drives one shop card from its item data and the player's profile. Show fills in the icon and
 * texts and picks the state, and the purchase and reward handlers refresh that state once they
 * have done their work. Cards keep in step through two events that Initialise subscribes to: a
 * selection makes each listening card work out anew whether its look is worn, and a finished
 * cool-down reopens the matching card. Deinitialise ends both subscriptions.
 */
#include "screens/shop/ui_shop_item.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "framework/utility/extensions.h"
#include "framework/utility/game_extensions.h"
#include "game/profile/player_profile.h"
#include "game/profile/project_purchases.h"
#include "screens/hud/screen_layer_game_molluscs.h"
#include "services/localisation/tervane_localisation.h"
#include "ui/buttons/tervane_button.h"

namespace sandfin {

void UIShopItem::Describe(Type<UIShopItem>& type) {
  type.Field("_itemData", &UIShopItem::_itemData)
      .Field("_purchased", &UIShopItem::_purchased)
      .Field("_purchasable", &UIShopItem::_purchasable)
      .Field("_cooldown", &UIShopItem::_cooldown)
      .Field("_btnAd", &UIShopItem::_btnAd)
      .Field("_btnMolluscs", &UIShopItem::_btnMolluscs)
      .Field("_btnSelect", &UIShopItem::_btnSelect)
      .Field("_titleText", &UIShopItem::_titleText)
      .Field("_molluscsCostText", &UIShopItem::_molluscsCostText)
      .Field("_molluscsAmountText", &UIShopItem::_molluscsAmountText)
      .Field("_cooldownTimeText", &UIShopItem::_cooldownTimeText)
      .Field("_icon", &UIShopItem::_icon)
      .Field("_darkBg", &UIShopItem::_darkBg)
      .Handler("OnBtnPurchaseMolluscs", &UIShopItem::OnBtnPurchaseMolluscs)
      .Handler("OnBtnWatchAd", &UIShopItem::OnBtnWatchAd)
      .Handler("OnBtnSelect", &UIShopItem::OnBtnSelect);
}

void UIShopItem::Initialise() {
  if (!_itemData) return;
  if (_itemData->IsRv) {
    ProjectPurchases::_OnRvShopItemTimedEventFinished.Subscribe(this,
                                                                &UIShopItem::OnTimedEventFinished);
  }
  // Molluscs can't be worn, so their card ignores selections; OnItemSelected would compare it as a
  // trail.
  if (_itemData->ItemType != eShopItemType::MOLLUSCS) {
    _OnItemSelected.Subscribe(this, &UIShopItem::OnItemSelected);
  }
}

void UIShopItem::Show() {
  if (!_itemData) return;
  // The worn look may have changed before this card was listening, so the select button is set
  // directly here.
  if (_itemData->ItemType != eShopItemType::MOLLUSCS) OnItemSelected();
  ShowItem();
  RefreshState();
}

void UIShopItem::Deinitialise() {
  ProjectPurchases::_OnRvShopItemTimedEventFinished.Unsubscribe(this);
  _OnItemSelected.Unsubscribe(this);
}

void UIShopItem::ShowItem() {
  const ShopItemData& item = *_itemData;
  Extensions::SetActiveIfChanged(_darkBg, item.ItemType == eShopItemType::TRAIL);
  Extensions::SetActiveIfChanged(_btnMolluscs, item.MolluscsCost > 0);
  Extensions::SetActiveIfChanged(_btnAd, item.IsRv);
  GameExtensions::SetTextIfChanged(_titleText, item.GetName());
  GameExtensions::SetTextIfChanged(_molluscsCostText, ToText(item.MolluscsCost));
  GameExtensions::SetTextIfChanged(_molluscsAmountText,
                                   item.ItemType == eShopItemType::MOLLUSCS
                                       ? Format("{} {}", item.Amount, Localised("UItext_Molluscs"))
                                       : "");
  if (_icon) _icon->SetSprite(item.Icon);
}

void UIShopItem::RefreshState() {
  if (!_itemData) return;
  // Ownership comes first: an owned skin shows as purchased even while its cool-down runs.
  if (IsOwned()) {
    SwitchState(eState::PURCHASED);
  } else {
    SwitchState(IsCoolingDown() ? eState::COOL_DOWN : eState::PURCHASABLE);
  }
  // A purchase or reward may have changed the balance, so a counter on screen is brought up to
  // date too.
  if (ScreenLayerGameMolluscs::IsInstanceShowing()) {
    ScreenLayerGameMolluscs::_pInstance()->UpdateMolluscAmountText();
  }
}

void UIShopItem::SwitchState(eState state) {
  _state = state;
  Extensions::SetActiveIfChanged(_purchased, _state == eState::PURCHASED);
  Extensions::SetActiveIfChanged(_purchasable, _state == eState::PURCHASABLE);
  Extensions::SetActiveIfChanged(_cooldown, _state == eState::COOL_DOWN);
}

void UIShopItem::OnFrame() {
  if (!_itemData) return;
  // The balance can change through other cards, so this is tested each frame and not just on a
  // refresh.
  if (_btnMolluscs) _btnMolluscs->SetInteractable(CanAfford());
  if (_btnAd && _itemData->IsRv) _btnAd->SetInteractable(true);
  // From here on just the countdown text is updated; leaving the state is up to
  // OnTimedEventFinished.
  if (!IsCoolingDown()) return;
  GameExtensions::SetTextIfChanged(
      _cooldownTimeText,
      Format("<size=75%>{}</size>\n{}", Localised("UItext_NextRewardIn"),
             ProjectPurchases::GetRvShopItemRemainingTimeFormatted(_itemData->ProductId)));
}

void UIShopItem::OnBtnPurchaseMolluscs() {
  if (!_itemData || !CanAfford()) return;
  // The order matters: RefreshState asks the profile about ownership, so the item has to be
  // granted by then.
  PlayerProfile::DeductMolluscs(_itemData->MolluscsCost, "shop", _itemData->GetName());
  _itemData->OnPurchased();
  RefreshState();
}

void UIShopItem::OnBtnWatchAd() {
  if (!_itemData) return;
  // Started before the refresh, which reads the timed event to choose COOL_DOWN.
  ProjectPurchases::StartRvShopItemTimedEvent(_itemData->ProductId);
  _itemData->OnPurchased();
  RefreshState();
}

void UIShopItem::OnBtnSelect() {
  if (!_itemData) return;
  if (_itemData->ItemType == eShopItemType::SKIN) PlayerProfile::SetCurrentSkin(_itemData->Skin);
  if (_itemData->ItemType == eShopItemType::TRAIL) PlayerProfile::SetCurrentTrail(_itemData->Trail);
  Extensions::SetActiveIfChanged(_btnSelect, false);
  // The profile is set by now, so the card worn before gets its select button back while this
  // one's stays hidden.
  _OnItemSelected.Raise();
}

void UIShopItem::OnItemSelected() {
  // Whatever isn't a skin is compared as a trail, so callers keep MOLLUSCS items out.
  const bool isWorn = _itemData->ItemType == eShopItemType::SKIN
                          ? _itemData->Skin == PlayerProfile::GetCurrentSkin()
                          : _itemData->Trail == PlayerProfile::GetCurrentTrail();
  Extensions::SetActiveIfChanged(_btnSelect, !isWorn);
}

void UIShopItem::OnTimedEventFinished(const std::string& productId) {
  // A subscribed card hears of other products' cool-downs too, so the id has to match.
  if (productId == _itemData->ProductId) SwitchState(eState::PURCHASABLE);
}

bool UIShopItem::IsOwned() const {
  // The shark's own looks were never bought, but there must be a way back to them.
  const ShopItemData& item = *_itemData;
  switch (item.ItemType) {
    // Never owned, so a pack of molluscs doesn't reach PURCHASED and can be bought again.
    case eShopItemType::MOLLUSCS: return false;
    case eShopItemType::SKIN:
      return item.Skin == eSkin::DEFAULT || PlayerProfile::IsSkinUnlock(item.Skin);
    case eShopItemType::TRAIL:
      return item.Trail == eTrail::NONE || PlayerProfile::IsTrailUnlock(item.Trail);
  }
  return false;
}

bool UIShopItem::IsCoolingDown() const {
  return ProjectPurchases::IsRvShopItemTimedEventActive(_itemData->ProductId);
}

bool UIShopItem::CanAfford() const {
  // Meeting the cost exactly is enough: a balance of 100 buys an item at 100 and leaves 0.
  return PlayerProfile::GetMolluscsAmount() >= _itemData->MolluscsCost;
}

}  // namespace sandfin
