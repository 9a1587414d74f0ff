#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class Animation;
class ParticleSystem;

/// A gate of the endless mode. It shows on the minimap and turns to face the coming shark.
class Checkpoint : public Component {
 public:
  bool HasPlayerEntered() const { return _hasPlayerEntered; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnTriggerEnter(Ref<Collider> other) override;

  bool _hasPlayerEntered = false;
};

/// A ring of bubbles that bursts when the shark passes through.
class BubbleRing : public Component {
 public:
  static void Describe(Type<BubbleRing>& type);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnTriggerEnter(Ref<Collider> other) override;

  Ref<Animation> _animation;
  Ref<ParticleSystem> _pfx;
  Ref<ParticleSystem> _pfxEnter;
  bool _isPlayerPassed = false;
};

}  // namespace sandfin
