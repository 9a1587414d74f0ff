#pragma once

#include "engine/physics/collider.h"

namespace sandfin {

/// What `OnControllerHit` is told, once for each collider that a move touches.
struct ControllerHit {
  Ref<Collider> collider;
  Ref<RigidBody> body;  ///< The collider's, if any.
  Vec3 point{0};
  Vec3 normal{0};
  Vec3 moveDirection{0};  ///< Of length 1.
};

/// A capsule that slides along solid colliders, other than those of its own children. Walls and
/// slopes turn it aside and never lift it; only nearly flat ground carries it. Setting its
/// transform places it without any test.
class CharacterController : public CapsuleCollider {
 public:
  /// Passes through nothing, however long the step, and also pushes the capsule out of what it is
  /// in. The hit hooks run before it returns; triggers follow in the next frame. Does nothing while
  /// the controller is disabled.
  void Move(Vec3 step);
};

}  // namespace sandfin
