/*
 * Binds four small screens of the level to content and fills two of them. The level number is
 * written at each showing, while the health bar is set at each showing and then follows the game
 * manager's health event.
 */
#include "screens/hud/small_layers.h"

#include "engine/canvas/progress_bar.h"
#include "screens/hud/hud_helpers.h"

namespace sandfin {

void ScreenLayerGameLevel::Describe(Type<ScreenLayerGameLevel>& type) {
  type.Base<ScreenBase>()
      .Field("_levelNumText", &ScreenLayerGameLevel::_levelNumText)
      .Field("_badge", &ScreenLayerGameLevel::_badge);
}

void ScreenLayerGameLevel::OnShowScreen() {
  ScreenBase::OnShowScreen();
  // The index counts from zero, so the first level, index 0, shows as "1".
  GameExtensions::SetTextIfChanged(_levelNumText,
                                   Format("{0}", FrontEndManager::_pSelectedLevelIndex + 1));
  Extensions::SetActiveIfChanged(_badge, !Hud::IsEndless() && !GameManager::_pIsFtueLevel());
}

void ScreenLayerGameHealthBar::Describe(Type<ScreenLayerGameHealthBar>& type) {
  type.Base<ScreenBase>().Field("_healthBar", &ScreenLayerGameHealthBar::_healthBar);
}

void ScreenLayerGameHealthBar::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  // Subscribing here and not in OnShowScreen keeps repeated showings from adding further handlers.
  GameManager::_OnPlayerHealthChanged.Subscribe(this, &ScreenLayerGameHealthBar::UpdateHealthBar);
}

void ScreenLayerGameHealthBar::OnShowScreen() {
  ScreenBase::OnShowScreen();
  const Ref<GameManager> game = Hud::Game();
  // Starts from the game's present health, as the event tells only of changes. The bar runs from 0
  // to the maximum.
  if (_healthBar && game) _healthBar->SetBar(game->_pHealth(), 0, game->_pMaxHealth());
}

void ScreenLayerGameHealthBar::UpdateHealthBar(float currentHealth) {
  const Ref<GameManager> game = Hud::Game();
  if (_healthBar && game) _healthBar->UpdateBar(currentHealth, 0, game->_pMaxHealth());
}

void ScreenLayerGameFtueControls::Describe(Type<ScreenLayerGameFtueControls>& type) {
  type.Base<ScreenBase>();
}

void ScreenLayerStageComplete::Describe(Type<ScreenLayerStageComplete>& type) {
  type.Base<ScreenBase>().Handler("OnTweenComplete", &ScreenLayerStageComplete::OnTweenComplete);
}

}  // namespace sandfin
