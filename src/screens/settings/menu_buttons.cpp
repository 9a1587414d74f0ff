/*
 * Holds the small button components that open the shop, settings and fish overlays or go back, and
 * one that shakes its object. The overlay buttons pass the screen's single instance to
 * ShowPopupOverlay and keep no state of their own.
 */
#include "screens/settings/menu_buttons.h"

#include "engine/animation/tween.h"
#include "framework/utility/extensions.h"
#include "game/level/game_manager.h"
#include "game/profile/player_profile.h"
#include "screens/collection/screen_overlay_fish.h"
#include "screens/settings/screen_overlay_settings.h"
#include "screens/shop/screen_overlay_shop.h"

namespace sandfin {

void BtnShop::Describe(Type<BtnShop>& type) { type.Handler("OnPressed", &BtnShop::OnPressed); }

void BtnShop::OnPressed() { ScreenBase::ShowPopupOverlay(ScreenOverlayShop::_pInstance()); }

void BtnSettings::Describe(Type<BtnSettings>& type) {
  type.Handler("OnPressed", &BtnSettings::OnPressed);
}

void BtnSettings::OnPressed() {
  const Ref<ScreenOverlaySettings> settings = ScreenOverlaySettings::_pInstance();
  // The flag is set before the overlay opens, and again for each opening, because the settings
  // screen clears it on exit.
  if (settings && GameManager::_pExists()) settings->_pPauseTimeScale = true;
  ScreenBase::ShowPopupOverlay(settings);
}

void BtnFishCollection::Describe(Type<BtnFishCollection>& type) {
  type.Field("_notificationPip", &BtnFishCollection::_notificationPip)
      .Handler("OnPressed", &BtnFishCollection::OnPressed);
}

void BtnFishCollection::OnPressed() {
  ScreenBase::ShowPopupOverlay(ScreenOverlayFish::_pInstance());
}

void BtnFishCollection::OnFrame() {
  Extensions::SetActiveIfChanged(_notificationPip, PlayerProfile::IsAnyFishClaimable());
}

void BtnBack::Describe(Type<BtnBack>& type) { type.Handler("OnPressed", &BtnBack::OnPressed); }

void BtnBack::OnPressed() {
  // Calling an empty std::function would throw, so a button without a callback does nothing.
  if (_OnPressed) _OnPressed();
}

// Taken once at creation, so that a position in the middle of a shake never becomes the resting
// place.
void ButtonShaker::OnCreate() { _originPosition = GetTransform().Position(); }

void ButtonShaker::OnEnable() {
  Tweens::ShakePosition(GetTransform(), /*seconds=*/10, /*strength=*/0.5F)
      .SetDelay(1)
      .SetLoops(Tween::kForever, LoopStyle::Yoyo);
}

void ButtonShaker::OnDisable() {
  // The endless tween must die first, or it would go on moving the object away from the restored
  // position.
  Tweens::Kill(GetTransform());
  GetTransform().SetPosition(_originPosition);
}

}  // namespace sandfin
