/*
 * Hands the controller that picks the calls to action, their overlays and the advert frame to
 * RegisterTypes in one call.
 */
#include "screens/registration.h"

#include "screens/cta/controller_cta.h"
#include "screens/cta/cta_overlays.h"

namespace sandfin {

void RegisterCallsToAction() {
  RegisterTypes<ControllerCTA, ScreenOverlayCTAInstagram, ScreenOverlayCTAOrrinth,
                ScreenOverlayCTADunvey, ScreenOverlayCTANewsletter, ScreenOverlayCTAMarivel,
                ScreenOverlayCTAHalvorn, ScreenOverlayAppOpenAd>();
}

}  // namespace sandfin
