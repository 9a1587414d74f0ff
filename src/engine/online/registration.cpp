/*
 * Registers the settings type and has the frame loop poll all transfers in its input phase.
 */
#include "engine/registration.h"

#include "engine/online/http.h"
#include "engine/online/online_settings.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {

void RegisterOnline() {
  RegisterTypes<OnlineSettings>();
  FrameLoop::Add(Phase::Input, HttpTransfer::PollAll);
}

}  // namespace sandfin
