/*
 * Runs the mollusc counter: its text, its pulse and the tokens that fly to it. A gain goes through
 * `ScreenLayerEffects`, which carries the token and calls back on landing, and only then is the
 * pickup credited. The text follows the profile's change event while the screen is shown. The
 * canvas order and the counter's scale are recorded at registration, so that highlighting and
 * pulsing have a resting state to return to.
 */
#include "screens/hud/screen_layer_game_molluscs.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "game/profile/player_profile.h"
#include "screens/hud/hud_helpers.h"
#include "screens/hud/screen_layer_effects.h"
#include "screens/shop/screen_overlay_upgrades.h"
#include "ui/buttons/tervane_button.h"

namespace sandfin {

void ScreenLayerGameMolluscs::Describe(Type<ScreenLayerGameMolluscs>& type) {
  type.Base<ScreenBase>()
      .Field("_molluscsText", &ScreenLayerGameMolluscs::_molluscsText)
      .Field("_molluscRect", &ScreenLayerGameMolluscs::_molluscRect)
      .Field("_molluscsPanel", &ScreenLayerGameMolluscs::_molluscsPanel)
      .Field("_canvasGroup", &ScreenLayerGameMolluscs::_canvasGroup)
      .Field("_btn", &ScreenLayerGameMolluscs::_btn)
      .Field("_ftueHand", &ScreenLayerGameMolluscs::_ftueHand)
      .Handler("OnBtnUpgrade", &ScreenLayerGameMolluscs::OnBtnUpgrade);
}

void ScreenLayerGameMolluscs::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  EnsureCreated();  // The canvas gets its order there.
  // Read before the first pulse, while the counter is still at its resting size.
  if (_molluscRect) _molluscRectScale = _molluscRect->LocalScale();
  if (_pCanvas()) {
    // `UnhighlightPanel` puts these values back, so they have to be read before `HighlightPanel`
    // changes the canvas.
    _canvasSortingLayer = _pCanvas()->SortingLayer();
    _canvasSortingOrder = _pCanvas()->SortingOrder();
  }
  Extensions::SetActiveIfChanged(_ftueHand, false);
}

void ScreenLayerGameMolluscs::OnShowScreen() {
  ScreenBase::OnShowScreen();
  // Changes made while the screen was hidden were not heard, so the text is brought up to date
  // before listening starts.
  UpdateMolluscAmountText();
  if (_canvasGroup) _canvasGroup->alpha = 1;
  PlayerProfile::_OnMolluscsValueChanged.Subscribe(this,
                                                   [this](int) { UpdateMolluscAmountText(); });
}

void ScreenLayerGameMolluscs::OnExitScreen() {
  ScreenBase::OnExitScreen();
  // Pairs with the subscription made on each showing.
  PlayerProfile::_OnMolluscsValueChanged.Unsubscribe(this);
  Extensions::SetActiveIfChanged(_ftueHand, false);
}

void ScreenLayerGameMolluscs::OnMolluscGained(Vec3 fromPos) {
  // The panel may have been hidden; it has to be visible for the token to have somewhere to land.
  Extensions::SetActiveIfChanged(_molluscsPanel, true);
  const Ref<ScreenLayerEffects> effects = ScreenLayerEffects::_pInstance();
  if (!effects || !_molluscRect) return;
  effects->OnMolluscGained(fromPos, _molluscRect->Position(), /*isFromWorldPos=*/true,
                           [self = Ref(this)] {
                             if (self) self->PulseMolluscPanel();
                             PlayerProfile::OnPickupMollusc();
                           });
}

void ScreenLayerGameMolluscs::UpdateMolluscAmountText() {
  GameExtensions::SetTextIfChanged(_molluscsText,
                                   Format("{0}", PlayerProfile::GetMolluscsAmount()));
}

void ScreenLayerGameMolluscs::PulseMolluscPanel() { PulseCounter(_molluscRect, _molluscRectScale); }

void ScreenLayerGameMolluscs::OnBtnUpgrade() {
  ShowPopupOverlay(ScreenOverlayUpgrades::_pInstance());
}

void ScreenLayerGameMolluscs::HighlightPanel(int layerId, int sortOrder) {
  if (!_pCanvas()) return;
  _pCanvas()->SetSortingLayer(layerId);
  _pCanvas()->SetSortingOrder(sortOrder);
}

}  // namespace sandfin
