/*
 * Makes the video player and the loader of video clips known.
 */
#include "engine/registration.h"

#include "engine/video/video_player.h"

namespace sandfin {

void RegisterVideo() {
  RegisterTypes<VideoPlayer>();
  Content::RegisterLoader(TypeOf<VideoClip>(), VideoClip::Load);
}

}  // namespace sandfin
