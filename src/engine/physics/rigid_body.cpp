/*
 * Runs rigid bodies through Bullet. An enabled body that is not kinematic gets a BodyProxy, made
 * on demand by Simulated, which joins its solids into one compound shape and is also the motion
 * state through which Bullet reads and writes the transform. SimulateAll lets the proxies catch up
 * with transforms moved elsewhere, syncs the colliders, steps the world and passes touching pairs
 * to Contacts. Enabling, disabling and kinematic switches go through Reset, which drops the proxy
 * so that the next Simulated call builds a fresh one.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/contacts.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/roster.h"

namespace sandfin {
namespace {

constexpr float kStep = 1.0F / 60;
// Eight steps cover about 0.13 seconds. Bullet drops the time of a longer frame beyond that, so
// the simulation slows down rather than catching up.
constexpr int kMaxSteps = 8;
constexpr float kMaxSpin = 7;  ///< Radians a second.

Roster<RigidBody> bodies;

/// A solid and where its centre is in the world.
struct Part {
  std::shared_ptr<btCollisionShape> shape;
  Vec3 center;
  Quat rotation;
};

// The half extents are 0.4 of the world size, where 0.5 would fill the bounds, and at least 0.1: a
// mesh of 1 by 2 by 0.1 gives 0.4, 0.8 and 0.1. The abs keeps them positive under a mirrored
// scale.
Part BoxRoundMesh(const RigidBody& body) {
  const Ref<MeshRenderer> renderer = body.GetComponentInChildren<MeshRenderer>();
  const bool hasMesh = renderer && renderer->mesh;
  const Transform& transform = hasMesh ? renderer->GetTransform() : body.GetTransform();
  const Bounds bounds = hasMesh ? renderer->mesh->LocalBounds() : Bounds{Vec3(-0.25F), Vec3(0.25F)};

  // A little inside the bounds, since few things fill their corners.
  const Vec3 half = glm::max(glm::abs(bounds.Size() * transform.WorldScale()) * 0.4F, 0.1F);
  return {std::make_shared<btBoxShape>(ToBullet(half)), transform.TransformPoint(bounds.Center()),
          transform.Rotation()};
}

/// Runs after each fixed step.
void ReportManifolds(btDynamicsWorld* world, btScalar) {
  btDispatcher& dispatcher = *world->getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const Ref<Collider> a = Proxy::Of(*manifold.getBody0()).collider;
    const Ref<Collider> b = Proxy::Of(*manifold.getBody1()).collider;
    // Bullet keeps a manifold while bounding boxes overlap, so one without points is no touch. A
    // body that has no collider is null here and reports nothing.
    if (!a || !b || manifold.getNumContacts() == 0) continue;
    if (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
    const btManifoldPoint& point = manifold.getContactPoint(0);
    // Bullet's normal on B points towards A, so it leads away from the collider reported as the
    // other one.
    Contacts::Report(*a,
                     {b, FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)});
  }
}

}  // namespace

/// A body while it is in the simulation.
struct BodyProxy final : Proxy, btMotionState {
  // The order matters: GatherParts fills the shape and the centre of mass, the inertia is worked
  // out from that shape, and Bullet asks for the pose while the body is being constructed.
  explicit BodyProxy(RigidBody& owner) : transform(owner.GetTransform()) {
    GatherParts(owner);
    // Bullet takes a mass of zero for a static object, hence the floor.
    const float mass = std::max(owner.mass, 1e-3F);
    btRigidBody::btRigidBodyConstructionInfo info(mass, this, &shape);
    shape.calculateLocalInertia(mass, info.m_localInertia);
    info.m_linearDamping = owner.drag;
    info.m_angularDamping = owner.angularDrag;
    info.m_restitution = owner.bounciness;
    body.emplace(info);
    // Proxy::Of casts the void pointer straight to Proxy, whose address may differ from that of
    // the other base, so it must be stored as one.
    body->setUserPointer(static_cast<Proxy*>(this));

    btDiscreteDynamicsWorld& world = PhysicsWorld::Get().Bullet();
    world.addRigidBody(&*body, kBodyGroup, collider ? kColliderGroup | kBodyGroup : kColliderGroup);
    // This must follow addRigidBody, which gives the body the world's own gravity.
    body->setGravity(world.getGravity() * owner.gravityScale);
  }

  // Bullet holds a bare pointer to the body, so it has to leave the world before the members go.
  ~BodyProxy() override { PhysicsWorld::Get().Bullet().removeRigidBody(&*body); }

  void GatherParts(RigidBody& owner) {
    for (const Ref<Collider>& part : owner.GetComponentsInChildren<Collider>()) {
      // A collider below this object may belong to another body nested there, and is left to that
      // one.
      if (part->IsTrigger() || !part->IsEnabled() || part->AttachedBody() != Ref(&owner)) continue;
      const Transform& place = part->GetTransform();
      const auto solid = part->MakeShape(place.WorldScale(), /*mustBeConvex=*/true);
      if (solid) parts.push_back({solid, place.TransformPoint(part->Center()), place.Rotation()});
      if (!collider) collider = part;
    }
    if (parts.empty()) parts.push_back(BoxRoundMesh(owner));

    Vec3 center(0);
    // Parts count equally, whatever their size: two at x = 0 and x = 3 put the centre at 1.5.
    for (const Part& part : parts) center += part.center / static_cast<float>(parts.size());
    const Quat toLocal = glm::inverse(transform.Rotation());
    // Only the rotation is undone, not the scale, because the shapes are already built at world
    // scale.
    centerOfMass = toLocal * (center - transform.Position());
    // Bullet puts the centre of mass at the body's origin, so the children are placed relative to
    // the centre.
    for (const Part& part : parts) {
      shape.addChildShape(ToBullet(toLocal * (part.center - center), toLocal * part.rotation),
                          part.shape.get());
    }
    RememberPose();
  }

  void getWorldTransform(btTransform& pose) const override {
    pose =
        ToBullet(transform.Position() + transform.Rotation() * centerOfMass, transform.Rotation());
  }

  void setWorldTransform(const btTransform& pose) override {
    const Quat rotation = FromBullet(pose.getRotation());
    transform.SetRotation(rotation);
    // Undoes getWorldTransform: with the centre of mass at (0, 1, 0) and no rotation, a Bullet
    // origin at height 5 puts the transform at 4.
    transform.SetPosition(FromBullet(pose.getOrigin()) - rotation * centerOfMass);
    RememberPose();
  }

  // Reads the pose back from the transform, so that rounding in its setters does not look like an
  // outside move to FollowTransform.
  void RememberPose() { shown = {transform.Position(), transform.Rotation()}; }

  /// Takes the body along when something else has moved its transform.
  void FollowTransform() {
    if (shown == std::pair(transform.Position(), transform.Rotation())) return;
    btTransform pose;
    getWorldTransform(pose);
    body->setCenterOfMassTransform(pose);
    // A sleeping body would otherwise stay where it was put, even in mid-air.
    body->activate();
    RememberPose();
  }

  Transform& transform;
  // Owns the child shapes, to which the compound keeps bare pointers.
  std::vector<Part> parts;
  btCompoundShape shape{/*enableDynamicAabbTree=*/false};
  std::optional<btRigidBody> body;
  Vec3 centerOfMass{0};
  std::pair<Vec3, Quat> shown;
};

void RigidBody::Describe(Type<RigidBody>& type) {
  type.Field("isKinematic", &RigidBody::_isKinematic)
      .Field("mass", &RigidBody::mass)
      .Field("gravityScale", &RigidBody::gravityScale)
      .Field("drag", &RigidBody::drag)
      .Field("angularDrag", &RigidBody::angularDrag)
      .Field("bounciness", &RigidBody::bounciness);
}

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool isKinematic) {
  if (std::exchange(_isKinematic, isKinematic) != isKinematic) Reset();
}

Vec3 RigidBody::Velocity() const {
  return _proxy ? FromBullet(_proxy->body->getLinearVelocity()) : Vec3(0);
}

void RigidBody::SetVelocity(Vec3 velocity) {
  BodyProxy* proxy = Simulated();
  if (!proxy) return;
  proxy->body->setLinearVelocity(ToBullet(velocity));
  proxy->body->activate();
}

void RigidBody::AddImpulse(Vec3 impulse) {
  // An impulse of 10 on a mass of 2 adds 5 to the velocity. Simulated comes first, since Velocity
  // reads zero until there is a proxy.
  if (BodyProxy* proxy = Simulated()) SetVelocity(Velocity() + impulse * proxy->body->getInvMass());
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
  BodyProxy* proxy = Simulated();
  if (!proxy) return;
  btRigidBody& body = *proxy->body;
  body.applyTorqueImpulse(ToBullet(impulse));
  // Shortens the spin but keeps its axis: 10 radians a second become 7.
  body.setAngularVelocity(ToBullet(ClampLength(FromBullet(body.getAngularVelocity()), kMaxSpin)));
  body.activate();
}

void RigidBody::SimulateAll() {
  bool isAnyAwake = false;
  bodies.ForEach([&](RigidBody& body) {
    BodyProxy* proxy = body.Simulated();
    if (!proxy) return;
    proxy->FollowTransform();
    isAnyAwake |= proxy->body->isActive();
  });
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  // The callback runs after each step, so a touch that lasts for one step out of several is still
  // reported.
  world.Bullet().setInternalTickCallback(ReportManifolds);
  const bool isDue = isAnyAwake && Time::Delta() > 0;
  // Returns 0 until a whole step's time has gathered, as in every other frame at 120 frames a
  // second.
  const int steps = isDue ? world.Bullet().stepSimulation(Time::Delta(), kMaxSteps, kStep) : 0;

  // Between steps, and asleep, what touched goes on touching.
  if (steps == 0) ReportManifolds(&world.Bullet(), 0);
}

void RigidBody::OnEnable() {
  bodies.Join(*this);
  Reset();
}

void RigidBody::OnDisable() { Reset(); }

void RigidBody::Reset() {
  // The velocity goes with the proxy, so a body that is enabled again starts at rest. It goes
  // before the colliders are told, so that they find the body already gone.
  _proxy.reset();
  for (const Ref<Collider>& part : GetComponentsInChildren<Collider>()) part->OnFieldsChanged();
}

BodyProxy* RigidBody::Simulated() {
  if (_isKinematic || !IsActiveAndEnabled()) return nullptr;
  if (!_proxy) _proxy = std::make_unique<BodyProxy>(*this);
  return _proxy.get();
}

}  // namespace sandfin
