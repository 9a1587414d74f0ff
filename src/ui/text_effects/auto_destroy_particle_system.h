#pragma once

#include "engine/particles/particle_system.h"

namespace sandfin {

/// Destroys its object when the particle system on it has finished.
class AutoDestroyParticleSystem : public Component {
 private:
  void OnCreate() override {
    _ps = GetComponent<ParticleSystem>();
    if (_ps) return;
    Log::Error("No ParticleSystem");
    Destroy(this);
  }

  void OnFrame() override {
    if (_ps && !_ps->IsPlaying()) Destroy(Owner());
  }

  Ref<ParticleSystem> _ps;
};

}  // namespace sandfin
