/*
 * Runs the swiped shop pages and keeps the mollusc counters visible above them. The items are
 * collected once at registration, initialised at each showing and released at each exit. Every
 * frame the header follows the main scroll position, and the page chosen by the snapping component
 * decides which header and markers stand out. A saved flag limits the swipe hint to the first
 * visit.
 */
#include "screens/shop/screen_overlay_shop.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/platform/input.h"
#include "framework/save/tervane_save_data.h"
#include "framework/utility/extensions.h"
#include "screens/front_end/screen_layer_front_end_header.h"
#include "screens/hud/screen_layer_game_molluscs.h"
#include "screens/shop/scroll_snap.h"
#include "screens/shop/ui_shop_item.h"

namespace sandfin {
namespace {

constexpr float kMarkerRate = 10;
constexpr float kOtherHeaderAlpha = 0.5F;
constexpr float kOtherMarkerScale = 0.75F;

}  // namespace

void ScreenOverlayShop::Describe(Type<ScreenOverlayShop>& type) {
  type.Base<ScreenBase>()
      .Field("_headerScrollRect", &ScreenOverlayShop::_headerScrollRect)
      .Field("_mainScrollRect", &ScreenOverlayShop::_mainScrollRect)
      .Field("_scrollSnap", &ScreenOverlayShop::_scrollSnap)
      .Field("_ftueHand", &ScreenOverlayShop::_ftueHand)
      .Field("_pageMarkers", &ScreenOverlayShop::_pageMarkers)
      .Field("_pageSelectedMarkers", &ScreenOverlayShop::_pageSelectedMarkers)
      .Field("_headerCanvasGroups", &ScreenOverlayShop::_headerCanvasGroups)
      .Handler("OnBtnClose", &ScreenOverlayShop::OnBtnClose);
}

void ScreenOverlayShop::OnRegisterScreen() {
  PausingOverlay::OnRegisterScreen();
  // Items on switched-off objects count too, or they would miss every later Initialise, Show and
  // Deinitialise.
  _shopItems = GetComponentsInChildren<UIShopItem>(/*includeInactive=*/true);
  // Restores _hasShownFtue, which OnShowScreen reads to decide on the hint.
  SaveableExtensions::Load(this, 0);
}

void ScreenOverlayShop::OnShowScreen() {
  PausingOverlay::OnShowScreen();
  for (const Ref<UIShopItem>& item : _shopItems) item->Initialise();
  if (_scrollSnap) _scrollSnap->OnInitialPosChanged();
  const int layer = _pCanvas()->SortingLayer();
  // One step above this canvas: if the shop sorts at 20, the counter is drawn at 21 and stays in
  // view. OnExitScreen has to undo this for both layers.
  const int above = _pCanvas()->SortingOrder() + 1;
  if (ScreenLayerGameMolluscs::IsInstanceShowing()) {
    ScreenLayerGameMolluscs::_pInstance()->HighlightPanel(layer, above);
  }
  if (ScreenLayerFrontEndHeader::IsInstanceShowing()) {
    ScreenLayerFrontEndHeader::_pInstance()->HighlightMolluscsPanel(layer, above);
  }
  // The exchange returns the old value: false on the first visit, which shows the hand, and true
  // from then on.
  Extensions::SetActiveIfChanged(_ftueHand, !std::exchange(_hasShownFtue, true));
}

void ScreenOverlayShop::OnPrepareShow() {
  PausingOverlay::OnPrepareShow();
  for (const Ref<UIShopItem>& item : _shopItems) item->Show();
}

void ScreenOverlayShop::OnExitScreen() {
  PausingOverlay::OnExitScreen();
  for (const Ref<UIShopItem>& item : _shopItems) item->Deinitialise();
  if (ScreenLayerGameMolluscs::IsInstanceShowing()) {
    ScreenLayerGameMolluscs::_pInstance()->UnhighlightPanel();
  }
  if (ScreenLayerFrontEndHeader::IsInstanceShowing()) {
    ScreenLayerFrontEndHeader::_pInstance()->UnhighlightMolluscsPanel();
  }
}

void ScreenOverlayShop::OnFrame() {
  PausingOverlay::OnFrame();
  if (_headerScrollRect && _mainScrollRect) {
    // Normalised positions run from 0 to 1, so the two strips stay in step even if their widths
    // differ.
    _headerScrollRect->SetNormalizedPosition({_mainScrollRect->NormalizedPosition().x, 0});
  }
  if (_scrollSnap) MarkPage(_scrollSnap->_pSelectedItemIndex());
  if (Input::WasPointerPressed()) Extensions::SetActiveIfChanged(_ftueHand, false);
}

void ScreenOverlayShop::MarkPage(int selectedPage) {
  // A frame of 0.02 s moves each value 0.2 of the way, so a header at 0.5 that becomes selected
  // goes to 0.6. The clamp makes frames of 0.1 s or longer land on the target instead of passing
  // it.
  const float step = Clamp01(Time::Delta() * kMarkerRate);
  // The index advances before the null check, so an empty entry does not shift the pages after it.
  for (int page = 0; const Ref<CanvasGroup>& header : _headerCanvasGroups) {
    const float alpha = page++ == selectedPage ? 1 : kOtherHeaderAlpha;
    if (header) header->alpha = Lerp(header->alpha, alpha, step);
  }
  for (int page = 0; const Ref<SceneObject>& marker : _pageMarkers) {
    const Vec3 scale(page++ == selectedPage ? 1 : kOtherMarkerScale);
    if (!marker) continue;
    Transform& transform = marker->GetTransform();
    transform.SetLocalScale(Lerp(transform.LocalScale(), scale, step));
  }
  for (int page = 0; const Ref<SceneObject>& marker : _pageSelectedMarkers) {
    Extensions::SetActiveIfChanged(marker, page++ == selectedPage);
  }
}

}  // namespace sandfin
