#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// Lets its bone lag and swing behind the pose that its parent and its clips give it.
class SpringBone : public Component {
 public:
  static void Describe(Type<SpringBone>& type);

  /// The frame loop's steps: the first takes the swing off before clips play, the second adds it.
  static void RestoreAll();
  static void SwingAll();

  /// Both run from 0 to 1. At a stiffness of 1 the bone is rigid.
  float stiffness = 0.3F;
  float damping = 0.5F;
  float maxAngle = 25;

 private:
  void OnEnable() override;
  void OnDisable() override { Restore(); }
  void Restore();
  void Swing(float seconds);

  std::optional<Quat> _posed;  ///< The local rotation without the swing.
  std::optional<Quat> _lastGoal;
  Vec3 _lag{0};  ///< A turn in the world, as its axis times its radians.
  Vec3 _spin{0};
};

}  // namespace sandfin
