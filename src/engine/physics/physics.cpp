#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace sandfin::Physics {
namespace {

/// Longer rays would lose their precision.
constexpr float kLongestRay = 2000;

struct Selection {
  bool operator()(const ColliderProxy& proxy) const {
    const Collider& collider = *proxy.collider;
    return layers.Contains(collider.Owner().layer) &&
           (triggers == Triggers::Include || !collider.IsTrigger());
  }

  LayerMask layers;
  Triggers triggers;
};

struct NearestHit final : btCollisionWorld::ClosestRayResultCallback {
  NearestHit(Vec3 from, Vec3 to, Selection selects)
      : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), selects(selects) {}

  bool needsCollision(btBroadphaseProxy* handle) const override {
    return handle->m_collisionFilterGroup == kColliderGroup && selects(ColliderProxy::Of(*handle));
  }

  Selection selects;
};

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                              Triggers triggers) {
  distance = std::min(distance, kLongestRay);
  const Vec3 end = origin + Normalized(direction) * distance;
  if (!(distance > 0 && SqrLength(end - origin) > 0)) return std::nullopt;

  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  NearestHit hit(origin, end, {layers, triggers});
  world.Bullet().rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
  if (!hit.hasHit()) return std::nullopt;
  return RayHit{Proxy::Of(*hit.m_collisionObject).collider, FromBullet(hit.m_hitPointWorld),
                Normalized(FromBullet(hit.m_hitNormalWorld)), hit.m_closestHitFraction * distance};
}

std::vector<std::optional<RayHit>> RaycastBatch(std::span<const Ray> rays, float distance,
                                                LayerMask layers, Triggers triggers) {
  std::vector<std::optional<RayHit>> hits;
  hits.reserve(rays.size());
  for (const Ray& ray : rays) {
    hits.push_back(Raycast(ray.origin, ray.direction, distance, layers, triggers));
  }
  return hits;
}

std::optional<RayHit> Raycast2D(Vec2 origin, Vec2 direction, float distance, LayerMask layers,
                                Triggers triggers) {
  return Raycast(Vec3(origin, 0), Vec3(direction, 0), distance, layers, triggers);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                         Triggers triggers) {
  std::vector<Ref<Collider>> found;
  if (!(radius > 0)) return found;
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBullet(center, kNoRotation));
  for (const ProbeHit& touch : PhysicsWorld::Get().Probe(probe, Selection{layers, triggers})) {
    found.push_back(touch.collider);
  }
  std::ranges::sort(found, {}, &Ref<Collider>::Id);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace sandfin::Physics
