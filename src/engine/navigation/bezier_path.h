#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace sandfin {

/// What a distance beyond the end of a path means.
enum class EndOfPath { Loop, Reverse, Stop };

/// A smooth curve through points in its object's space, measured by distance in the world.
class BezierPath : public Component {
 public:
  static void Describe(Type<BezierPath>& type);

  void SetPoints(std::vector<Vec3> points, bool isClosed);

  float Length() const;

  /// A path without points gives its own position.
  Vec3 PointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;

  /// The way of travel, which is backwards on the way back of `Reverse`.
  Vec3 DirectionAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
  Vec3 ClosestPoint(Vec3 point) const;
  float ClosestDistanceAlong(Vec3 point) const;

  void OnFieldsChanged() override;

  /// Raised when the points change.
  Event<> onChanged;

 private:
  struct Sample {
    Vec3 point;
    float distance;
  };

  /// The curve as short straight pieces in the world, made anew after a move.
  const std::vector<Sample>& Samples() const;

  std::vector<Vec3> _points;
  bool _isClosed = false;
  mutable std::vector<Sample> _samples;
  mutable std::uint32_t _sampledPose = 0;
};

}  // namespace sandfin
