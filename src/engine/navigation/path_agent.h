#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// Steers its object to a destination at its own height: round obstacles where the scene has a
/// `NavGrid`, else straight. It slows down to arrive.
class PathAgent : public Component {
 public:
  static void Describe(Type<PathAgent>& type);

  /// May be called while the agent is disabled.
  void SetDestination(Vec3 destination);
  bool HasArrived() const { return !_destination; }

  float maxSpeed = 5;
  float acceleration = 25;
  float rotationSpeed = 8;  ///< How quickly it faces its way, per second.

 private:
  void OnDisable() override;
  void OnFrame() override;
  void Plan();
  void Steer(float seconds);

  std::optional<Vec3> _destination;
  std::vector<Vec3> _corners;  ///< The next one last.
  Vec3 _velocity{0};
};

}  // namespace sandfin
