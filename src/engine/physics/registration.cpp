/*
 * Makes the physics components known to the engine and hooks their work into the frame's physics
 * phase.
 */
#include "engine/registration.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {

void RegisterPhysics() {
  RegisterTypes<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController,
                RigidBody>();
  // SimulateAll reports contacts, so it is added ahead of Deliver.
  FrameLoop::Add(Phase::Physics, RigidBody::SimulateAll);
  FrameLoop::Add(Phase::Physics, Contacts::Deliver);
}

}  // namespace sandfin
