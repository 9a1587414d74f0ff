#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

namespace FoW {
class FogOfWarRevealer;
}

class BoxCollider;
class ParticleSystem;

/// Closes off a hidden area until a shark with enough of the speed upgrade boosts through it.
/// Relays on its children's triggers call the three handlers.
class BreakableWall : public Component {
 public:
  static void Describe(Type<BreakableWall>& type);

  bool IsBroken() const { return _isBroken; }

  void OnPlayerEnterFtueTrigger();
  void OnPlayerExitFtueTrigger();
  void OnPlayerEnterBreakTrigger();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnUpgraded();
  void Break();
  void EnableRevealers(bool enabled);

  Ref<BoxCollider> _collider;
  Ref<ParticleSystem> _impactPfx;
  Ref<SceneObject> _ftueArrow;
  Ref<SceneObject> _light;
  Ref<SceneObject> _upgradePopup;  ///< Says that the upgrade is needed.
  std::vector<Ref<SceneObject>> _breakableObjs;

  std::vector<Ref<FoW::FogOfWarRevealer>> _revealers;
  bool _isBroken = false;
  bool _isBreakable = false;
};

/// Bursts when a wrecking ball hits it.
class Destructable : public Component {
  void OnCollisionEnter(const Collision& collision) override;

  bool _isDestroyed = false;
};

}  // namespace sandfin
