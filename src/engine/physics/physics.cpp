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

  /// For what the broadphase holds, which includes more than colliders.
  bool operator()(const btBroadphaseProxy& handle) const {
    return handle.m_collisionFilterGroup == kColliderGroup && (*this)(ColliderProxy::Of(handle));
  }

  LayerMask layers;
  Triggers triggers;
};

struct NearestHit final : btCollisionWorld::ClosestRayResultCallback {
  NearestHit(Vec3 from, Vec3 to, Selection selects)
      : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), selects(selects) {}

  bool needsCollision(btBroadphaseProxy* handle) const override { return selects(*handle); }

  Selection selects;
};

/// A ray's two ends, kept within the longest that stays precise; none for a ray of no length.
std::optional<std::pair<Vec3, Vec3>> EndsOf(Vec3 origin, Vec3 direction, float distance) {
  const Vec3 end = origin + Normalized(direction) * distance;
  if (!(distance > 0 && SqrLength(end - origin) > 0)) return std::nullopt;
  return std::pair(origin, end);
}

/// The first hit of a ray that has been tested against everything that it may touch.
std::optional<RayHit> ResultOf(const NearestHit& hit, float distance) {
  if (!hit.hasHit()) return std::nullopt;
  return RayHit{Proxy::Of(*hit.m_collisionObject).collider, FromBullet(hit.m_hitPointWorld),
                Normalized(FromBullet(hit.m_hitNormalWorld)), hit.m_closestHitFraction * distance};
}

/// Gathers the colliders that a query selects within a box.
struct BoxQuery final : btBroadphaseAabbCallback {
  explicit BoxQuery(Selection selects) : selects(selects) {}

  bool process(const btBroadphaseProxy* handle) override {
    if (selects(*handle))
      found.push_back(static_cast<const btCollisionObject*>(handle->m_clientObject));
    return true;
  }

  Selection selects;
  std::vector<const btCollisionObject*> found;
};

/// The selected colliders in a box, found in one look-up of the broadphase.
std::vector<const btCollisionObject*> WithinBox(const Bounds& box, Selection selects) {
  BoxQuery query(selects);
  PhysicsWorld::Get().Bullet().getBroadphase()->aabbTest(ToBullet(box.min), ToBullet(box.max),
                                                         query);
  return std::move(query.found);
}

/// Tests one collider, as the broadphase would have when the ray crosses its box. `from` and `to`
/// place the ray's ends.
void TestOne(const btCollisionObject& object, const btTransform& from, const btTransform& to,
             NearestHit& hit) {
  if (hit.m_closestHitFraction == 0) return;
  const btBroadphaseProxy& handle = *object.getBroadphaseHandle();
  btScalar along = hit.m_closestHitFraction;
  btVector3 normal;
  if (!btRayAabb(hit.m_rayFromWorld, hit.m_rayToWorld, handle.m_aabbMin, handle.m_aabbMax, along,
                 normal)) {
    return;
  }
  btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&object),
                                  object.getCollisionShape(), object.getWorldTransform(), hit);
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                              Triggers triggers) {
  distance = std::min(distance, kLongestRay);
  const std::optional<std::pair<Vec3, Vec3>> ends = EndsOf(origin, direction, distance);
  if (!ends) return std::nullopt;

  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  NearestHit hit(ends->first, ends->second, {layers, triggers});
  world.Bullet().rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
  return ResultOf(hit, distance);
}

std::vector<std::optional<RayHit>> RaycastBatch(std::span<const Ray> rays, float distance,
                                                LayerMask layers, Triggers triggers) {
  distance = std::min(distance, kLongestRay);
  std::vector<std::optional<RayHit>> hits(rays.size());
  std::vector<std::optional<std::pair<Vec3, Vec3>>> ends;
  std::optional<Bounds> box;
  for (const Ray& ray : rays) {
    const auto& rayEnds = ends.emplace_back(EndsOf(ray.origin, ray.direction, distance));
    if (!rayEnds) continue;
    if (!box) box = Bounds{ray.origin, ray.origin};
    box->Include(ray.origin);
    box->Include(rayEnds->second);
  }
  if (!box) return hits;

  // One look-up for the whole batch, after which each ray tests only what lies near them all.
  PhysicsWorld::Get().Sync();
  const std::vector<const btCollisionObject*> near = WithinBox(*box, {layers, triggers});
  for (std::size_t i = 0; i < rays.size(); ++i) {
    if (!ends[i]) continue;  // A ray of no length hits nothing.
    const auto& [origin, end] = *ends[i];
    NearestHit hit(origin, end, {layers, triggers});
    const btTransform from(btMatrix3x3::getIdentity(), hit.m_rayFromWorld);
    const btTransform to(btMatrix3x3::getIdentity(), hit.m_rayToWorld);
    for (const btCollisionObject* object : near) TestOne(*object, from, to, hit);
    hits[i] = ResultOf(hit, distance);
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
