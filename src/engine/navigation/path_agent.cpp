/*
 * Moves an object towards its destination through a list of corners. Setting a destination empties
 * the list, the next frame plans it, and each frame then steers for the corner at its back.
 * Arrival clears the destination, which ends the work.
 */
#include "engine/navigation/path_agent.h"

#include "engine/navigation/nav_grid.h"

namespace sandfin {
namespace {

/// It heads for the next corner this long before it would reach the last, which rounds the turn.
constexpr float kLookAheadSeconds = 0.15F;
constexpr float kArrivalDistance = 0.05F;

}  // namespace

void PathAgent::Describe(Type<PathAgent>& type) {
  type.Field("maxSpeed", &PathAgent::maxSpeed)
      .Field("acceleration", &PathAgent::acceleration)
      .Field("rotationSpeed", &PathAgent::rotationSpeed);
}

void PathAgent::SetDestination(Vec3 destination) {
  _destination = destination;
  _corners.clear();
}

// The destination stays, so an agent enabled again plans anew from where it stands and starts from
// rest.
void PathAgent::OnDisable() {
  _velocity = Vec3(0);
  _corners.clear();
}

void PathAgent::OnFrame() {
  if (!_destination) return;
  if (_corners.empty()) Plan();
  Steer(Time::Delta());
}

void PathAgent::Plan() {
  const Ref<NavGrid> grid = NavGrid::Active();
  _corners =
      grid ? grid->FindPath(GetTransform().Position(), *_destination) : std::vector{*_destination};
  // Reversed so that passing a corner is a cheap `pop_back`.
  std::ranges::reverse(_corners);
}

void PathAgent::Steer(float seconds) {
  Transform& transform = GetTransform();
  // Height is left out, so corners at the grid's height neither lift the object nor count as
  // distance.
  const auto wayAhead = [&] { return ProjectOnPlane(_corners.back() - transform.Position(), kUp); };
  const float lookAhead = std::max(maxSpeed * kLookAheadSeconds, kArrivalDistance);
  while (_corners.size() > 1 && glm::length(wayAhead()) < lookAhead) _corners.pop_back();

  const Vec3 way = wayAhead();
  const float distance = glm::length(way);
  const bool isLast = _corners.size() == 1;
  // Within one frame's travel it is put on the spot, since a full step could overshoot and circle
  // round it.
  if (isLast && distance < std::max(kArrivalDistance, glm::length(_velocity) * seconds)) {
    transform.SetPosition(transform.Position() + way);
    _velocity = Vec3(0);
    return _destination.reset();
  }

  // This speed needs only half the acceleration to stop in the distance left. With the defaults,
  // slowing begins 1 unit away, where sqrt(25 * 1) is 5.
  const float speed = isLast ? std::min(maxSpeed, std::sqrt(acceleration * distance)) : maxSpeed;
  const Vec3 before = _velocity;
  _velocity = MoveTowards(_velocity, Normalized(way) * speed, acceleration * seconds);
  // Moves by the mean of the old and new velocity, so the distance covered depends less on the
  // frame rate.
  transform.SetPosition(transform.Position() + (before + _velocity) * (seconds / 2));
  if (Normalized(_velocity) == Vec3(0)) return;
  transform.SetRotation(
      Slerp(transform.Rotation(), LookRotation(_velocity), DampFactor(rotationSpeed, seconds)));
}

}  // namespace sandfin
