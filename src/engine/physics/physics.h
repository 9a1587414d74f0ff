#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace sandfin {

enum class Triggers { Include, Ignore };

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// Questions about the enabled colliders, as their transforms stand at the time of the call. Main
/// thread only.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81F, 0};

/// The nearest hit. The direction may have any length; a zero one hits nothing. A box, sphere or
/// capsule that the ray starts in is not hit.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance,
                              LayerMask layers = LayerMask::All(),
                              Triggers triggers = Triggers::Include);

/// One result for each ray.
std::vector<std::optional<RayHit>> RaycastBatch(std::span<const Ray> rays, float distance,
                                                LayerMask layers = LayerMask::All(),
                                                Triggers triggers = Triggers::Include);

/// A ray in the plane z = 0, against the same colliders.
std::optional<RayHit> Raycast2D(Vec2 origin, Vec2 direction, float distance,
                                LayerMask layers = LayerMask::All(),
                                Triggers triggers = Triggers::Include);

/// The colliders that the sphere touches, oldest first.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                         LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Include);

}  // namespace Physics
}  // namespace sandfin
