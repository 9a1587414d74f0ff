#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class Image;
class TervaneButton;
class Text;
struct ShopItemData;

/// One card of the shop. Its handlers test no state: content puts each button under the object of
/// the state that it belongs to.
class UIShopItem : public Component {
 public:
  enum class eState { PURCHASABLE, PURCHASED, COOL_DOWN };

  static void Describe(Type<UIShopItem>& type);

  // The shop calls these when it shows and exits, for what changes the card while it is up.
  virtual void Initialise();
  virtual void Deinitialise();

  /// Shows the item as it stands: its icon, texts and state. The shop calls it as it sets up for
  /// showing, so that what the card will show has its pictures drawn first.
  void Show();

  virtual void OnBtnPurchaseMolluscs();

  /// Grants a free reward at once, and starts its cool-down.
  void OnBtnWatchAd();
  void OnBtnSelect();

  /// Raised when the player picks a skin or a trail.
  static inline Event<> _OnItemSelected;

 private:
  void OnFrame() override;
  void ShowItem();
  void RefreshState();
  void SwitchState(eState state);
  void OnItemSelected();
  void OnTimedEventFinished(const std::string& productId);
  bool IsOwned() const;
  bool IsCoolingDown() const;
  bool CanAfford() const;

  std::shared_ptr<ShopItemData> _itemData;
  Ref<SceneObject> _purchased;
  Ref<SceneObject> _purchasable;
  Ref<SceneObject> _cooldown;
  Ref<TervaneButton> _btnAd;
  Ref<TervaneButton> _btnMolluscs;
  Ref<TervaneButton> _btnSelect;
  Ref<Text> _titleText;
  Ref<Text> _molluscsCostText;
  Ref<Text> _molluscsAmountText;
  Ref<Text> _cooldownTimeText;
  Ref<Image> _icon;
  Ref<SceneObject> _darkBg;  ///< Trails glow against it.

  eState _state = eState::PURCHASABLE;
};

}  // namespace sandfin
