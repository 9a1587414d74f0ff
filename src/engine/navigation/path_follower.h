#pragma once

#include "engine/navigation/bezier_path.h"

namespace sandfin {

/// Carries its object along a path, facing the way it goes, from the path's nearest point on.
class PathFollower : public Component {
 public:
  static void Describe(Type<PathFollower>& type);

  Ref<BezierPath> path;  ///< On another object. A child is moved out beside the follower.
  float speed = 3;
  EndOfPath endOfPath = EndOfPath::Loop;
  float turnRate = 8;  ///< How quickly it faces a new direction, per second.

 private:
  void OnEnable() override { _distance.reset(); }
  void OnFrame() override;

  std::optional<float> _distance;
};

}  // namespace sandfin
