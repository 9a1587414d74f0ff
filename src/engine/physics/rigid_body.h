#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

struct BodyProxy;

/// Lets its object fall, tumble and bounce, in the shape of the solid colliders on it and below it.
/// Without any it is a box round its mesh, which rests on things but is in nothing else's way.
class RigidBody : public Component {
 public:
  static void Describe(Type<RigidBody>& type);
  RigidBody();
  ~RigidBody() override;

  /// A kinematic body moves only by its transform, and ignores pushes.
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool isKinematic);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  void AddImpulse(Vec3 impulse);
  void AddTorqueImpulse(Vec3 impulse);

  /// The frame loop's step: simulates at a fixed rate, and shows the poses in between.
  static void SimulateAll();

  // These are read when the body begins to move.
  float mass = 1;
  float gravityScale = 1;
  float drag = 0.4F;  ///< The share of its speed that it loses in a second.
  float angularDrag = 0.5F;
  float bounciness = 0.15F;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Leaves the simulation, and lets the colliders see what has become of their body.
  void Reset();

  /// The body in the simulation, added if need be; null while it is kinematic or disabled.
  BodyProxy* Simulated();

  bool _isKinematic = false;
  std::unique_ptr<BodyProxy> _proxy;
};

}  // namespace sandfin
