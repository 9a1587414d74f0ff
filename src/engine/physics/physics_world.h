#pragma once

// Private to this folder, since it includes Bullet.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"

namespace sandfin {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// Queries see only colliders. The simulation pairs bodies with each other and with obstacles.
enum CollisionGroup { kColliderGroup = 1 << 6, kBodyGroup = 1 << 7 };

/// What the user pointer of every Bullet object leads to.
struct Proxy {
  static Proxy& Of(const btCollisionObject& object) {
    return *static_cast<Proxy*>(object.getUserPointer());
  }

  Ref<Collider> collider;  ///< For a body, its first solid one.
};

struct ColliderProxy : Proxy {
  static const ColliderProxy& Of(const btBroadphaseProxy& handle) {
    return static_cast<ColliderProxy&>(
        Proxy::Of(*static_cast<btCollisionObject*>(handle.m_clientObject)));
  }

  bool IsInWorld() const { return object.getBroadphaseHandle() != nullptr; }

  /// Whether it looks for contacts; those that stand still are only found.
  bool IsLively() const { return hasMoved || isCharacter || body; }

  btCollisionObject object;
  std::shared_ptr<btCollisionShape> shape;
  Ref<RigidBody> body;
  Vec3 scale{0};
  std::uint32_t poseVersion = 0;
  std::uint32_t session = 0;  ///< Counts the times it was disabled, which ends its contacts.
  bool isStale = true;        ///< More than its pose has changed.
  bool isCharacter = false;
  bool hasMoved = false;
};

/// A point at which a probe touches a collider.
struct ProbeHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;  ///< Away from the collider.
  float depth;
};

/// Keeps Bullet's world in step with the enabled colliders.
class PhysicsWorld {
 public:
  using Filter = std::function<bool(const ColliderProxy&)>;

  static PhysicsWorld& Get();
  static ColliderProxy& ProxyOf(const Collider& collider) { return *collider._proxy; }

  void Add(Collider& collider);
  void Remove(ColliderProxy& proxy);
  void MarkStale(ColliderProxy& proxy);

  /// Takes up every change since the last call. It costs nothing when there was none.
  void Sync();

  /// Where the object reaches into the colliders that pass the filter.
  std::vector<ProbeHit> Probe(btCollisionObject& object, const Filter& filter);

  const std::vector<ColliderProxy*>& Proxies() const { return _proxies; }
  btDiscreteDynamicsWorld& Bullet() { return _world; }

 private:
  PhysicsWorld();
  void Update(ColliderProxy& proxy);
  void Insert(ColliderProxy& proxy);
  void Withdraw(ColliderProxy& proxy);

  /// The default pools take megabytes; beyond these, contacts come from the heap.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  btDefaultCollisionConfiguration _configuration{SmallPools()};
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

  std::vector<ColliderProxy*> _proxies;
  std::optional<std::uint64_t> _syncedMoveCount;
};

}  // namespace sandfin
