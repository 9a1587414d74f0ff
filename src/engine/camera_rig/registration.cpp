/*
 * Registers the camera rig's types with the engine and runs CameraRig::UpdateAll in the frame
 * loop's Cameras phase.
 */
#include "engine/registration.h"

#include "engine/camera_rig/camera_rig.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {

void RegisterCameraRig() {
  RegisterTypes<NoiseProfile, VirtualCamera, CameraNoise, CameraRig>();
  FrameLoop::Add(Phase::Cameras, CameraRig::UpdateAll);
}

}  // namespace sandfin
