#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

namespace FoW {
class FogOfWarRevealer;
}

class Light;
class ParticleSystem;
class Prey;

/// A glowing cloud that scatters when the shark swims through it, and may hide a prey.
class Plankton : public Component {
 public:
  static constexpr float MIN_DIST_TO_PLAYER_SQRD = 625;

  static void Describe(Type<Plankton>& type);

  bool HasPlayerEntered() const { return _hasPlayerEnteredOnce; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  void PushParticlesAway();

  Ref<SceneObject> _pfxObj;
  Ref<ParticleSystem> _pfx;
  Ref<ParticleSystem> _pfxInteract;
  float _pushAwayForce = 10;
  Ref<Light> _light;
  Ref<FoW::FogOfWarRevealer> _fogOfWarRevealer;

  Ref<Prey> _prey;
  float _defaultLightIntensity = 0;
  bool _isInteracting = false;
  bool _hasPlayerEnteredOnce = false;
};

}  // namespace sandfin
