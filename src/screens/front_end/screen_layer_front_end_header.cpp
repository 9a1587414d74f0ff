/*
 * Keeps the header's title and mollusc counter up to date above the front-end screens. While
 * shown, it follows the balance through PlayerProfile's event and fades the title on each frame
 * according to what lies above it. When molluscs are gained, it lifts the counter above the canvas
 * they come from, lets the effects layer fly the tokens, then pulses the counter and puts it back
 * a second later.
 */
#include "screens/front_end/screen_layer_front_end_header.h"

#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/text/text.h"
#include "framework/utility/game_extensions.h"
#include "game/profile/player_profile.h"
#include "screens/hud/screen_layer_effects.h"
#include "screens/shop/screen_overlay_upgrades.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {

void ScreenLayerFrontEndHeader::Describe(Type<ScreenLayerFrontEndHeader>& type) {
  using Header = ScreenLayerFrontEndHeader;
  type.Base<ScreenBase>()
      .Field("_titleText", &Header::_titleText)
      .Field("_titleGroup", &Header::_titleGroup)
      .Field("_molluscsText", &Header::_molluscsText)
      .Required("_molluscsRect", &Header::_molluscsRect)
      .Field("_molluscsCanvas", &Header::_molluscsCanvas)
      .Handler("OnBtnMolluscs", &Header::OnBtnMolluscs);
}

void ScreenLayerFrontEndHeader::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  // Remembers how the counter was set up, before any highlight or pulse changes it.
  // UnhighlightMolluscsPanel and PulseMolluscPanel return to these values.
  if (_molluscsCanvas) {
    _molluscsCanvasSortingLayer = _molluscsCanvas->SortingLayer();
    _molluscsCanvasSortingOrder = _molluscsCanvas->SortingOrder();
  }
  _molluscRectScale = _molluscsRect->LocalScale();
}

void ScreenLayerFrontEndHeader::OnShowScreen() {
  ScreenBaseOf::OnShowScreen();
  // The event tells only of later changes, so the present balance is read here.
  OnMolluscsValueChanged(PlayerProfile::GetMolluscsAmount());
  // Unsubscribing first keeps a repeated showing from leaving two subscriptions.
  PlayerProfile::_OnMolluscsValueChanged.Unsubscribe(this);
  PlayerProfile::_OnMolluscsValueChanged.Subscribe(
      this, &ScreenLayerFrontEndHeader::OnMolluscsValueChanged);
}

void ScreenLayerFrontEndHeader::OnExitScreen() {
  ScreenBaseOf::OnExitScreen();
  PlayerProfile::_OnMolluscsValueChanged.Unsubscribe(this);
  // Deactivation drops a pending restore, which would leave the counter above every pop-up.
  UnhighlightMolluscsPanel();
}

void ScreenLayerFrontEndHeader::OnFrame() {
  ScreenBaseOf::OnFrame();
  FadeTitleUnderPopups();
}

// A pop-up's ribbon sits where the title is, which would peek out round it.
void ScreenLayerFrontEndHeader::FadeTitleUnderPopups() {
  constexpr float kFadeSeconds = 0.2F;
  const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
  if (!_titleGroup || !facade) return;
  // Layers are left out, so only a real screen with a greater depth than the header hides the
  // title.
  const bool isCovered = static_cast<bool>(facade->FindActiveScreen(
      [this](ScreenBase& screen) { return !screen._pIsLayer() && screen._pDepth() > _pDepth(); }));
  // Moves by a share of the full fade: a frame of 0.02 seconds changes alpha by 0.1, so the fade
  // takes ten such frames. Unscaled time keeps it going while the game's time is slowed or
  // stopped.
  _titleGroup->alpha = MoveTowards(_titleGroup->alpha, isCovered ? 0 : 1,
                                   Time::Delta(Clock::Unscaled) / kFadeSeconds);
}

void ScreenLayerFrontEndHeader::_pTitle(const std::string& title) {
  GameExtensions::SetTextIfChanged(_titleText, title);
}

void ScreenLayerFrontEndHeader::OnBtnMolluscs() {
  ShowPopupOverlay(ScreenOverlayUpgrades::_pInstance());
}

// Also serves to undo a highlight, when given the values stored at registration.
void ScreenLayerFrontEndHeader::HighlightMolluscsPanel(int sortingLayer, int sortingOrder) {
  if (!_molluscsCanvas) return;
  _molluscsCanvas->SetSortingLayer(sortingLayer);
  _molluscsCanvas->SetSortingOrder(sortingOrder);
}

void ScreenLayerFrontEndHeader::UnhighlightMolluscsPanel() {
  HighlightMolluscsPanel(_molluscsCanvasSortingLayer, _molluscsCanvasSortingOrder);
}

void ScreenLayerFrontEndHeader::OnMolluscGained(Vec3 fromPos, std::function<void()> onComplete,
                                                Ref<Canvas> fromCanvas) {
  const auto effects = ScreenLayerEffects::_pInstance();
  if (!effects) return;
  if (fromCanvas) {
    // One above the source canvas: tokens from a canvas of order 10 put the counter at 11, in the
    // same sorting layer, so it is not hidden behind that canvas.
    HighlightMolluscsPanel(fromCanvas->SortingLayer(), fromCanvas->SortingOrder() + 1);
  }
  effects->OnMolluscGained(fromPos, _molluscsRect->Position(), /*isFromWorldPos=*/false,
                           [header = Ref(this), onComplete = std::move(onComplete)] {
                             if (onComplete) onComplete();
                             if (header) header->OnTokenArrived();
                           });
}

void ScreenLayerFrontEndHeader::OnTokenArrived() {
  PulseMolluscPanel();
  // The delay leaves the counter on top while the pulse, which lasts a quarter of a second, plays
  // out.
  GameExtensions::DoWithDelay(this, [this] { UnhighlightMolluscsPanel(); }, 1);
}

void ScreenLayerFrontEndHeader::OnMolluscsValueChanged(int balance) {
  GameExtensions::SetTextIfChanged(_molluscsText, ToText(balance));
}

void ScreenLayerFrontEndHeader::PulseMolluscPanel() {
  // A pulse cut short leaves the counter at some in-between size. Resetting the scale before the
  // next punch keeps tokens that land in quick succession from making it grow or shrink for good.
  Tweens::Kill(_molluscsRect);
  _molluscsRect->SetLocalScale(_molluscRectScale);
  Tweens::PunchScale(_molluscsRect, _molluscRectScale * 0.2F, 0.25F);
}

}  // namespace sandfin
