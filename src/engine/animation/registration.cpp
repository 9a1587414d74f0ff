/*
 * Registers the animation types, the loader that takes clips from models, and the steps of the
 * frame loop.
 */
#include "engine/registration.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/motion.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {

void RegisterAnimation() {
  RegisterTypes<AnimationClip, Animation, AnimatorGraph, Animator>();
  Content::RegisterLoader(TypeOf<AnimationClip>(), AnimationClip::FromModel);
  FrameLoop::Add(Phase::Animation, Motion::AdvanceAll);
  FrameLoop::Add(Phase::Animation, ClipDriver::AdvanceAll);
  // Poses drivers that were enabled after the animation phase had passed them by.
  FrameLoop::Add(Phase::Cameras, ClipDriver::PoseNewcomers);
  FrameLoop::Add(Phase::Shutdown, Motion::DropAll);
}

}  // namespace sandfin
