/*
 * Registers the effects' components and hooks the spring bones into the frame loop, with
 * `RestoreAll` in the `Physics` phase and `SwingAll` in `Cameras`.
 */
#include "engine/registration.h"

#include "engine/effects/feedback_player.h"
#include "engine/effects/mesh_explosion.h"
#include "engine/effects/rope.h"
#include "engine/effects/spring_bone.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {

void RegisterEffects() {
  RegisterTypes<Rope, SpringBone, MeshExplosion, FeedbackPlayer>();
  FrameLoop::Add(Phase::Physics, SpringBone::RestoreAll);
  FrameLoop::Add(Phase::Cameras, SpringBone::SwingAll);
}

}  // namespace sandfin
