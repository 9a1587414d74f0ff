/*
 * Hands the front end's types to RegisterTypes in three groups: the general screens with their
 * header, the region select and region map with the parts they are made of, and the pop-ups from
 * the level overlays.
 */
#include "screens/registration.h"

#include "screens/front_end/level_overlays.h"
#include "screens/front_end/screen_layer_front_end_header.h"
#include "screens/front_end/screen_loading.h"
#include "screens/front_end/screen_region.h"
#include "screens/front_end/screen_region_select.h"
#include "screens/front_end/screen_splash.h"
#include "screens/front_end/screen_video_player.h"
#include "screens/front_end/ui_region_level.h"
#include "screens/front_end/ui_region_selector.h"

namespace sandfin {

void RegisterFrontEnd() {
  RegisterTypes<ScreenSplash, ShowSplashScreen, ScreenLoading, ScreenLayerFrontEndHeader,
                ScreenFrontEnd, ScreenVideoPlayer>();
  RegisterTypes<ScreenRegionSelect, UIRegionSelector, ScreenRegion, UIMapRegion, UIRegionLevel>();
  RegisterTypes<ScreenOverlayLevelStart, ScreenOverlayFactoid, ScreenOverlayEndlessModeLocked>();
}

}  // namespace sandfin
