/*
 * Runs the main screen of a level: it gathers the HUD's layers, keeps the clock and combo bar
 * current and flies a token to the collection panel for a catch. The fixed layers are added once,
 * when new screens are registered, while the boost's button is decided at each show and the
 * objectives come on request. Clock and combo are read afresh from the GameManager every frame.
 * OnExitScreen undoes what showing set up, such as the subscription to control switches and the
 * elements hidden for the tutorial.
 */
#include "screens/hud/screen_game.h"

#include "engine/canvas/slider.h"
#include "engine/render/camera.h"
#include "game/profile/player_profile.h"
#include "screens/hud/hud_helpers.h"
#include "screens/hud/screen_layer_effects.h"
#include "screens/hud/screen_layer_game_letters.h"
#include "screens/hud/screen_layer_game_mini_map.h"
#include "screens/hud/screen_layer_game_molluscs.h"
#include "screens/hud/screen_layer_game_speed_boost.h"
#include "screens/hud/screen_layer_joystick.h"
#include "screens/hud/screen_layer_objectives.h"
#include "screens/hud/small_layers.h"

namespace sandfin {
namespace {

// Endless play has a clock whatever the level says; other modes have one only in a timed level.
bool HasClock() { return Hud::IsEndless() || GameManager::_pIsTimedLevel; }

}  // namespace

void ScreenGame::Describe(Type<ScreenGame>& type) {
  type.Base<ScreenBase>()
      .Field("_collectionTokenPool", &ScreenGame::_collectionTokenPool)
      .Field("_collectionRect", &ScreenGame::_collectionRect)
      .Field("_levelTimeText", &ScreenGame::_levelTimeText)
      .Field("_levelTimePanel", &ScreenGame::_levelTimePanel)
      .Field("_objectivesBtn", &ScreenGame::_objectivesBtn)
      .Field("_scoreComboBar", &ScreenGame::_scoreComboBar)
      .Field("_scoreComboBarFill", &ScreenGame::_scoreComboBarFill)
      .Field("_scoreComboText", &ScreenGame::_scoreComboText)
      .Field("_objectiveButtonRect", &ScreenGame::_objectiveButtonRect)
      .Field("_objectiveButtonRightHandPosition", &ScreenGame::_objectiveButtonRightHandPosition)
      .Field("_objectiveButtonLeftHandPosition", &ScreenGame::_objectiveButtonLeftHandPosition)
      .Field("_elementsToHideFtue", &ScreenGame::_elementsToHideFtue)
      .Handler("OnBtnObjectives", &ScreenGame::OnBtnObjectives);
}

void ScreenGame::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  Hud::FillPool(_collectionTokenPool);
  // Taken at registration, before a catch can pulse the panel, and handed to every pulse as the
  // scale to work from.
  if (_collectionRect) _collectionRectScale = _collectionRect->LocalScale();
}

void ScreenGame::OnNewScreensRegistered() {
  ScreenBase::OnNewScreensRegistered();
  AddLayer(ScreenLayerJoystick::_pInstance());
  AddLayer(ScreenLayerGameLevel::_pInstance());
  AddLayer(ScreenLayerGameMolluscs::_pInstance());
  AddLayer(ScreenLayerGameMiniMap::_pInstance());
  AddLayer(ScreenLayerGameLetters::_pInstance());
  AddLayer(ScreenLayerGameHealthBar::_pInstance());
  AddLayer(ScreenLayerEffects::_pInstance());
}

void ScreenGame::OnPrepareShow() {
  ScreenBaseOf::OnPrepareShow();
  Extensions::SetActiveIfChanged(_levelTimePanel, HasClock());
  Extensions::SetActiveIfChanged(_objectivesBtn, Hud::IsCampaign());
  // The boost's button is a layer, but in the tutorial's level.
  const Ref<ScreenBase> boost = ScreenLayerGameSpeedBoost::_pInstance();
  const bool isFtue = GameManager::_pIsFtueLevel();
  // Removed rather than just not added, since the screen may still hold the layer from an earlier
  // level.
  isFtue ? RemoveLayer(boost) : AddLayer(boost);
  if (!isFtue) return;
  for (const Ref<SceneObject>& element : _elementsToHideFtue)
    Extensions::SetActiveIfChanged(element, false);
}

void ScreenGame::OnShowScreen() {
  ScreenBase::OnShowScreen();
  // Also done here, so that the screen does not come up with the last level's values until the
  // next frame.
  ShowClockAndCombo();
  PlayerProfile::_OnSwitchControls.Subscribe(this, &ScreenGame::OnSwitchControls);
  // The subscription is for switches still to come, so the present setting is applied by hand.
  OnSwitchControls(PlayerProfile::IsUsingLeftHandControls());
}

void ScreenGame::OnExitScreen() {
  ScreenBase::OnExitScreen();
  RemoveLayer(ScreenLayerGameFtueControls::_pInstance());
  _tokenSequences.KillAll(_collectionTokenPool);
  Extensions::SetActiveIfChanged(_scoreComboBar, false);
  PlayerProfile::_OnSwitchControls.Unsubscribe(this);
  // The same test as in OnPrepareShow, so the elements come back only if the GameManager still
  // reports the tutorial's level at this point.
  if (!GameManager::_pIsFtueLevel()) return;
  for (const Ref<SceneObject>& element : _elementsToHideFtue)
    Extensions::SetActiveIfChanged(element, true);
}

void ScreenGame::OnFrame() {
  ScreenBase::OnFrame();
  ShowClockAndCombo();
}

void ScreenGame::ShowClockAndCombo() {
  const Ref<GameManager> game = Hud::Game();
  // With no level running, the texts and the bar keep their last state.
  if (!game) return;
  if (HasClock()) GameExtensions::SetTextIfChanged(_levelTimeText, game->GetLevelTimeFormatted());

  // A multiplier of 1 hides the bar and 2 shows it. In endless play the text and fill below are
  // updated even while it is hidden, so they are right when it appears.
  Extensions::SetActiveIfChanged(_scoreComboBar,
                                 Hud::IsEndless() && game->_pPindrelScoreMultiplier() > 1);
  if (!Hud::IsEndless()) return;
  GameExtensions::SetTextIfChanged(_scoreComboText,
                                   Format("{0}x", game->_pPindrelScoreMultiplier()));
  if (_scoreComboBarFill) _scoreComboBarFill->SetValue(game->_pComboBarFill());
}

void ScreenGame::OnCollectedPrey(Vec3 fromPos, eFishType preyType) {
  // The panel is the token's target; without it there is no flight, and no pickup is counted, as
  // that happens in the flight's callback.
  if (!_collectionRect) return;
  // The catch has a place in the level and the panel one on the canvas, so only the start needs
  // converting.
  const Vec3 from = TokenSequences::ToCanvas(fromPos, Camera::Main());
  const Ref<SceneObject> token =
      _tokenSequences.Fly(_collectionTokenPool, from, _collectionRect->Position(), [this] {
        PlayerProfile::OnPickupMollusc();
        PulseCollectionPanel();
      });
  if (token) token->GetComponent<UICollectionToken>()->Configure(preyType);
}

void ScreenGame::PulseCollectionPanel() { PulseCounter(_collectionRect, _collectionRectScale); }

void ScreenGame::ShowObjectives() {
  // Both ways in, the button and Hud::ShowObjectives, pass through this check, so the list is not
  // added outside the campaign.
  if (Hud::IsCampaign()) AddLayer(ScreenLayerObjectives::_pInstance());
}

void ScreenGame::RemoveObjectives() { RemoveLayer(ScreenLayerObjectives::_pInstance()); }

void ScreenGame::OnBtnObjectives() {
  // Set before the layer is added, so the list already has it when it comes up. Only the button
  // asks for this pause; ShowObjectives leaves the flag alone.
  if (const auto list = ScreenLayerObjectives::_pInstance()) list->_pPauseTimeScale = true;
  ShowObjectives();
}

void ScreenGame::OnSwitchControls(bool isLeftControls) {
  // Left-hand controls put the button in the right corner, with anchors at (1, 0); otherwise it
  // goes to the left, at (0, 0). Each side has its own offset.
  Hud::PinToBottomCorner(
      _objectiveButtonRect, /*isRight=*/isLeftControls,
      isLeftControls ? _objectiveButtonLeftHandPosition : _objectiveButtonRightHandPosition);
}

}  // namespace sandfin
