/*
 * Keeps one Bullet world in step with the enabled colliders and answers which of them an object
 * touches. Adding a collider or changing its fields only marks its proxy; `Sync` does the work
 * later, and `Probe` runs it first so that answers fit the current transforms. `Update` then
 * rebuilds, inserts or moves each proxy that has changed.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace sandfin {
namespace {

// Keeps references to the probe and the filter, so it must not outlive the query.
class TouchCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  TouchCollector(const btCollisionObject& probe, const PhysicsWorld::Filter& filter)
      : _probe(probe), _filter(filter) {}

  // Takes the place of Bullet's test of groups and masks, so colliders with a mask of 0 are found
  // too. The group comes first, because only colliders have a `ColliderProxy` to read.
  bool needsCollision(btBroadphaseProxy* handle) const override {
    return handle->m_collisionFilterGroup == kColliderGroup && _filter(ColliderProxy::Of(*handle));
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points that are merely near, at a distance of 0 or more.
    if (!(point.getDistance() < 0)) return 0;
    // The probe may come as either object. Bullet's normal points from B to A, so it is turned
    // when the probe is B, and always leads away from the collider touched.
    const bool isFirst = a->getCollisionObject() == &_probe;
    touches.push_back({Proxy::Of(*(isFirst ? b : a)->getCollisionObject()).collider,
                       FromBullet(isFirst ? point.m_positionWorldOnB : point.m_positionWorldOnA),
                       FromBullet(isFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB),
                       -point.getDistance()});
    return 0;
  }

  std::vector<ProbeHit> touches;

 private:
  const btCollisionObject& _probe;
  const PhysicsWorld::Filter& _filter;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  // Never freed, because templates in other statics hold colliders.
  static auto* world = new PhysicsWorld;
  return *world;
}

PhysicsWorld::PhysicsWorld() {
  _world.setGravity(ToBullet(Physics::kGravity));
  // Bullet then renews only the boxes of active objects. Colliders are put to sleep in `Add`, so
  // `Update` must renew theirs.
  _world.setForceUpdateAllAabbs(false);
}

void PhysicsWorld::Add(Collider& collider) {
  ColliderProxy& proxy = ProxyOf(collider);
  proxy.collider = collider;
  proxy.isCharacter = dynamic_cast<CharacterController*>(&collider) != nullptr;
  // Stored as a void pointer, so it must be cast to the very type that `Proxy::Of` reads back.
  proxy.object.setUserPointer(static_cast<Proxy*>(&proxy));
  proxy.object.setFriction(0.8F);
  // Bullet multiplies both restitutions, so 1 leaves the decision to the other side.
  proxy.object.setRestitution(1);
  proxy.object.forceActivationState(ISLAND_SLEEPING);
  _proxies.push_back(&proxy);
  MarkStale(proxy);
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
  Withdraw(proxy);
  std::erase(_proxies, &proxy);
}

void PhysicsWorld::MarkStale(ColliderProxy& proxy) {
  proxy.isStale = true;
  // A changed field does not raise the move count, so without this `Sync` would return early.
  _syncedMoveCount.reset();
}

void PhysicsWorld::Sync() {
  if (_syncedMoveCount == Transform::MoveCount()) return;
  for (ColliderProxy* proxy : _proxies) Update(*proxy);
  _syncedMoveCount = Transform::MoveCount();
}

void PhysicsWorld::Update(ColliderProxy& proxy) {
  const Collider& collider = *proxy.collider;
  const Transform& transform = collider.GetTransform();
  const std::uint32_t lastPose = std::exchange(proxy.poseVersion, transform.PoseVersion());
  if (lastPose == proxy.poseVersion && !proxy.isStale) return;
  // Going from version 0 to 5 is no move, but from 5 to 6 is. An update without a move leaves an
  // earlier one standing.
  proxy.hasMoved |= lastPose != 0 && lastPose != proxy.poseVersion;

  const Vec3 scale = transform.WorldScale();
  // The exchange stands first so that the flag is cleared even when the scale has changed too.
  if (std::exchange(proxy.isStale, false) || scale != proxy.scale) {
    // Bullet holds a bare pointer to the old shape, so the object must leave before that shape is
    // replaced.
    Withdraw(proxy);
    proxy.scale = scale;
    proxy.shape = collider.MakeShape(scale, /*mustBeConvex=*/false);
  }
  if (!proxy.shape) return;
  // Set before `Insert`, as Bullet works out the box from it on adding.
  proxy.object.setWorldTransform(
      ToBullet(transform.TransformPoint(collider.Center()), transform.Rotation()));
  if (!proxy.IsInWorld()) return Insert(proxy);
  _world.updateSingleAabb(&proxy.object);
}

void PhysicsWorld::Insert(ColliderProxy& proxy) {
  proxy.body = proxy.collider->AttachedBody();
  const bool isSimulated = proxy.body && !proxy.body->IsKinematic();
  // Only obstacles get a mask that meets bodies, and a kinematic body's solid colliders are among
  // them. Triggers, characters and the colliders of simulated bodies get 0 and are found by
  // queries alone.
  const bool isObstacle = !isSimulated && !proxy.isCharacter && !proxy.collider->IsTrigger();
  proxy.object.setCollisionShape(proxy.shape.get());
  _world.addCollisionObject(&proxy.object, kColliderGroup, isObstacle ? kBodyGroup : 0);
}

void PhysicsWorld::Withdraw(ColliderProxy& proxy) {
  if (!proxy.IsInWorld()) return;
  // A mask other than 0 marks an obstacle, the only kind that can hold a body up.
  if (proxy.object.getBroadphaseHandle()->m_collisionFilterMask != 0) {
    // Whatever sleeps on it must fall.
    auto& bodies = _world.getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i) bodies[i]->activate();
  }
  _world.removeCollisionObject(&proxy.object);
}

std::vector<ProbeHit> PhysicsWorld::Probe(btCollisionObject& object, const Filter& filter) {
  Sync();
  TouchCollector collector(object, filter);
  // Bullet calls back for each contact point, so one collider may appear several times in the
  // result.
  _world.contactTest(&object, collector);
  return std::move(collector.touches);
}

}  // namespace sandfin
