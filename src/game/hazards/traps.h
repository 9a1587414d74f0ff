#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/global_defines.h"

namespace sandfin {

class ParticleSystem;
class RigidBody;

/// A hazard that hurts the shark when it swims into the object's trigger.
class TrapBase : public Component {
 public:
  static void Describe(Type<TrapBase>& type);

  virtual void OnCollideWithPlayer();

 protected:
  static bool CanHurtShark();

  void OnCreate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  virtual void OnGameStateChanged(eGameState) {}

 private:
  eTrapType _type = eTrapType::TRASH_PILE;
  Ref<ParticleSystem> _impactPfx;
};

/// A lost net that hangs in the water.
class TrapNet : public TrapBase {};

/// Junk that waits overhead, and tumbles down when the shark comes near.
class RigidbodyTrap : public TrapBase {
 public:
  static void Describe(Type<RigidbodyTrap>& type);

 private:
  void OnCreate() override;
  void OnFrame() override;

  float _activationDistance = 0;
  Ref<RigidBody> _body;
  Ref<ParticleSystem> _pfx;            ///< For designers; the drop itself shows no particles.
  float _movementNoiseTimeOffset = 0;  ///< For designers; the trap does not sway.
  bool _isActive = false;              ///< It has been dropped.
};

}  // namespace sandfin
