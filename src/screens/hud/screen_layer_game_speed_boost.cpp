/*
 * Drives the boost button: whether it can be pressed, how full its ring is, and when it pulses to
 * suggest a boost. Each frame reads the game and the shark and updates the button from them.
 * Charges arrive as flying tokens, and the landing adds the charge and then refills the ring from
 * the new count. Pressing the button hands over to the game, which is asked again whether a boost
 * is allowed.
 */
#include "screens/hud/screen_layer_game_speed_boost.h"

#include "engine/animation/animation.h"
#include "engine/animation/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shine_effect.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "game/profile/player_profile.h"
#include "game/shark/player.h"
#include "screens/hud/hud_helpers.h"
#include "ui/buttons/tervane_button.h"

namespace sandfin {

void ScreenLayerGameSpeedBoost::Describe(Type<ScreenLayerGameSpeedBoost>& type) {
  using Layer = ScreenLayerGameSpeedBoost;
  type.Base<ScreenBase>()
      .Field("_btn", &Layer::_btn)
      .Field("_btnSegmentsImg", &Layer::_btnSegmentsImg)
      .Field("_arrowActive", &Layer::_arrowActive)
      .Field("_arrowDeactive", &Layer::_arrowDeactive)
      .Field("_btnPanelRect", &Layer::_btnPanelRect)
      .Field("_tokenPool", &Layer::_tokenPool)
      .Field("_segmentFill", &Layer::_segmentFill)
      .Field("_pulseAnim", &Layer::_pulseAnim)
      .Field("_firePfx", &Layer::_firePfx)
      .Field("_shineEffects", &Layer::_shineEffects)
      .Field("_ftueHand", &Layer::_ftueHand)
      .Field("_buttonRect", &Layer::_buttonRect)
      .Field("_rightHandPosition", &Layer::_rightHandPosition)
      .Field("_leftHandPosition", &Layer::_leftHandPosition)
      .Handler("OnBtnDown", &Layer::OnBtnDown);
}

void ScreenLayerGameSpeedBoost::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  Hud::FillPool(_tokenPool);
  // Brings the animation, shine, fire and flag to the same idle state, whatever the scene had them
  // set to.
  PulseButtonForBreakableBoost(false);
  Extensions::SetActiveIfChanged(_ftueHand, false);
}

void ScreenLayerGameSpeedBoost::OnShowScreen() {
  ScreenBase::OnShowScreen();
  Extensions::SetActiveIfChanged(_ftueHand, false);
  PlayerProfile::_OnSwitchControls.Subscribe(this, &ScreenLayerGameSpeedBoost::OnSwitchControls);
  // The event reports only changes, so the present setting is applied by hand on each showing.
  OnSwitchControls(PlayerProfile::IsUsingLeftHandControls());
  PulseButtonForBreakableBoost(false);
}

void ScreenLayerGameSpeedBoost::OnExitScreen() {
  ScreenBase::OnExitScreen();
  // The landing callbacks use this layer, and an exit ends the flights before they can run.
  _tokenSequences.KillAll(_tokenPool);
  PulseButtonForBreakableBoost(false);
  PlayerProfile::_OnSwitchControls.Unsubscribe(this);
}

void ScreenLayerGameSpeedBoost::OnFrame() {
  ScreenBase::OnFrame();
  const Ref<Player> shark = GameManager::_pPlayer();
  if (!Hud::Game() || !shark) return;

  const bool isUsable = Hud::Game()->CanUseSpeedBoost();
  Extensions::SetActiveIfChanged(_arrowActive, isUsable);
  Extensions::SetActiveIfChanged(_arrowDeactive, !isUsable);
  if (_btn) _btn->SetEnabled(isUsable);
  // Set on every frame that has a game and a shark, so the hook state wins over a `ShowPanel` call
  // made in between.
  ShowPanel(!shark->_pIsOnHook());

  const bool isAtWall = shark->_pIsFacingBreakableWall();
  // Acts only on a change. Calling it every frame would rewind the animation each time and hold it
  // at its first frame.
  if (isAtWall != _isPulsingButtonForBreakableWall) PulseButtonForBreakableBoost(isAtWall);
  // A keyboard shortcut for the same switch, which comes back through `OnSwitchControls`.
  if (Input::WasKeyPressed(Key::C)) PlayerProfile::SwitchControls();
}

void ScreenLayerGameSpeedBoost::MoveTokenToButton(Vec3 fromPos) {
  if (!_btnSegmentsImg) return;
  const Vec3 from = TokenSequences::ToCanvas(fromPos, Camera::Main());
  _tokenSequences.Fly(_tokenPool, from, _btnSegmentsImg->GetTransform().Position(), [this] {
    PulsePanel();
    // Fetched on landing and not at take-off, as the game may have ended while the token was in
    // the air.
    const Ref<GameManager> game = Hud::Game();
    if (!game) return;
    // The charge is added first, because the ring is then filled from the count that includes it.
    game->AddSpeedBoost();
    SetButtonSegment(game->_pNumSpeedBoosts(), /*tween=*/true);
  });
}

void ScreenLayerGameSpeedBoost::SetButtonSegment(int amount, bool tween, float duration) {
  if (!_segmentFill) return;
  // The clamp keeps the index within the table for any amount: -1 gives 0, and 2 gives 0.65.
  // `MAX_SPEED_BOOSTS` must stay below the number of thresholds, so raising it means adding
  // entries there.
  const float fill = SEGMENT_THRESHOLDS[std::clamp(amount, 0, GameManager::MAX_SPEED_BOOSTS)];
  // A tween still running would go on writing its own fill over the new one, also when the new one
  // is set at once.
  Tweens::Kill(_segmentFill);
  if (!tween) return _segmentFill->SetFillAmount(fill);
  Tweens::Fill(_segmentFill, fill, duration);
}

void ScreenLayerGameSpeedBoost::OnBtnDown() {
  const Ref<GameManager> game = Hud::Game();
  // The button is enabled or disabled once per frame, so a press can arrive after the boost has
  // stopped being usable.
  if (!game || !game->CanUseSpeedBoost()) return;
  game->OnSpeedBoostPressed();
  PulsePanel();
}

void ScreenLayerGameSpeedBoost::PulsePanel() { PulseCounter(_btnPanelRect); }

void ScreenLayerGameSpeedBoost::PulseButtonForBreakableBoost(bool isPulse) {
  // Recorded even when there is no animation, since `OnFrame` compares against it to detect a
  // change.
  _isPulsingButtonForBreakableWall = isPulse;
  if (_pulseAnim && isPulse) {
    GameExtensions::RewindAndPlay(_pulseAnim);
  } else if (_pulseAnim) {
    _pulseAnim->Stop();
    // Stopping can leave the button partway through a pulse, so its scale is put back to 1.
    _pulseAnim->GetTransform().SetLocalScale(Vec3(1));
  }
  for (const Ref<ShineEffect>& shine : _shineEffects) {
    if (shine) shine->SetEnabled(isPulse);
  }
  if (_firePfx) isPulse ? _firePfx->Play() : _firePfx->Stop();
}

void ScreenLayerGameSpeedBoost::OnSwitchControls(bool isLeftControls) {
  // Left-hand controls put the button in the left corner, and right-hand ones in the right; each
  // has its own offset.
  Hud::PinToBottomCorner(_buttonRect, /*isRight=*/!isLeftControls,
                         isLeftControls ? _leftHandPosition : _rightHandPosition);
}

void ScreenLayerGameSpeedBoost::ShowPanel(bool isShown) {
  Extensions::SetActiveIfChanged(_btnPanelRect, isShown);
}

}  // namespace sandfin
