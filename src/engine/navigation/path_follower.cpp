/*
 * Advances a distance along a path each frame and places its object there. An empty distance marks
 * the first frame after enabling, when the nearest point of the path is looked up.
 */
#include "engine/navigation/path_follower.h"

namespace sandfin {

void PathFollower::Describe(Type<PathFollower>& type) {
  type.Field("path", &PathFollower::path)
      .Field("speed", &PathFollower::speed)
      .Field("endOfPath", &PathFollower::endOfPath)
      .Field("turnRate", &PathFollower::turnRate);
}

void PathFollower::OnFrame() {
  if (!path) return;
  Transform& transform = GetTransform();
  const bool isStart = !_distance;
  if (isStart) {
    // A path inside the follower would be carried along by it.
    Transform& place = path->GetTransform();
    if (&place != &transform && place.IsInside(transform)) place.SetParent(transform.Parent());
    _distance = path->ClosestDistanceAlong(transform.Position());
  }
  *_distance += speed * Time::Delta();
  if (endOfPath != EndOfPath::Stop && path->Length() > 0) {
    // Wraps at twice the length because `Reverse` goes there and back: on a path of 10, distance
    // 13 is 7 on the way back and must not become 3.
    _distance = Repeat(*_distance, 2 * path->Length());
  }

  const Vec3 direction = path->DirectionAtDistance(*_distance, endOfPath) * glm::sign(speed);
  transform.SetPosition(path->PointAtDistance(*_distance, endOfPath));
  if (direction == Vec3(0)) return;
  // The first frame turns at once, later ones by a damped share.
  const float share = isStart ? 1 : DampFactor(turnRate, Time::Delta());
  transform.SetRotation(Slerp(transform.Rotation(), LookRotation(direction), share));
}

}  // namespace sandfin
