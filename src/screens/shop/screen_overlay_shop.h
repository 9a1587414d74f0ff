#pragma once

#include "framework/save/saveable.h"
#include "screens/pausing_overlay.h"

namespace sandfin {

class ScrollRect;
class ScrollSnap;
class UIShopItem;

/// Sells skins and trails, and hands out free molluscs, on pages that are swiped through.
class ScreenOverlayShop : public PausingOverlay<ScreenOverlayShop>, public ISaveable {
 public:
  static void Describe(Type<ScreenOverlayShop>& type);

  std::string Id() const override { return "ScreenOverlayShop"; }
  void ListSaveFields(SaveFields& fields) override { fields.Add("SoSfH", _hasShownFtue); }

  void OnBtnClose() { TryEndFlow(); }

 private:
  void OnRegisterScreen() override;
  void OnPrepareShow() override;
  void OnShowScreen() override;
  void OnExitScreen() override;
  void OnFrame() override;
  void MarkPage(int selectedPage);

  Ref<ScrollRect> _headerScrollRect;
  Ref<ScrollRect> _mainScrollRect;
  Ref<ScrollSnap> _scrollSnap;
  Ref<SceneObject> _ftueHand;  ///< Shows how to swipe, on the first visit.

  // One of each for every page.
  std::vector<Ref<SceneObject>> _pageMarkers;
  std::vector<Ref<SceneObject>> _pageSelectedMarkers;
  std::vector<Ref<CanvasGroup>> _headerCanvasGroups;

  std::vector<Ref<UIShopItem>> _shopItems;
  bool _hasShownFtue = false;
};

}  // namespace sandfin
