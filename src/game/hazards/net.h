#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class Animation;
class MeshRendererVisibilityChecker;
class Prey;

/// Marks the lane that the net is about to sweep.
class DangerZone : public Component {
 public:
  static void Describe(Type<DangerZone>& type);

  void Show();
  void Hide();

 private:
  Ref<Animation> _animation;
};

/// The net that sweeps a lane, and takes along the shark and any prey in its way.
class Net : public Component {
 public:
  static void Describe(Type<Net>& type);

  void Spawn(Vec3 start, Vec3 target, std::function<void()> onComplete);
  void OnVisible() { _isVisible = true; }
  Ref<Transform> _pVisual() const { return _visual; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void ReleasePrey();

  Ref<Transform> _visual;
  float _moveSpeed = 0;
  Ref<MeshRendererVisibilityChecker> _visibilityChecker;

  Vec3 _targetPos{0};
  std::function<void()> _onComplete;  ///< Set while it sweeps.
  std::vector<Ref<Prey>> _caughtPrey;
  bool _hasPlayedSfx = false;
  bool _isVisible = false;  ///< It has been seen during this sweep.
};

}  // namespace sandfin
