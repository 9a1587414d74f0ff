/*
 * Turns the touching pairs of each frame into enter, stay and exit hooks. Pairs gather in
 * `thisFrame`, from `Report` and from the probes of `FindContacts`, and `Deliver` compares them
 * with those of the frame before. Sessions reveal a collider that was disabled in between, whose
 * old contacts are then dropped in silence.
 */
#include "engine/physics/contacts.h"

#include <map>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace sandfin::Contacts {
namespace {

// The values index both hook tables below, which must keep this order.
enum class Stage { Enter, Stay, Exit };

constexpr void (Component::* kTriggerHooks[])(Ref<Collider>) = {
    &Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
constexpr void (Component::* kCollisionHooks[])(const Collision&) = {
    &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};

// Each disabling adds one, so the sum moves on whichever collider it was: 2 and 5 give 7, then 8.
std::uint32_t SessionsOf(const Collider& a, const Collider& b) {
  return PhysicsWorld::ProxyOf(a).session + PhysicsWorld::ProxyOf(b).session;
}

struct Contact {
  /// False once either collider was disabled, even if it has been enabled again.
  bool IsIntact() const {
    return collider && other.collider && sessions == SessionsOf(*collider, *other.collider);
  }

  Ref<Collider> collider;
  Collision other;
  bool isTrigger;
  std::uint32_t sessions;
};

using PairKey = std::tuple<ObjectId, ObjectId, bool>;

// Sorted by key, which sets the order in which pairs are served.
std::map<PairKey, Contact> lastFrame;
std::map<PairKey, Contact> thisFrame;

bool CanTouch(const ColliderProxy& a, const ColliderProxy& b) {
  if (&a.collider->Owner() == &b.collider->Owner() || (a.body && a.body == b.body)) return false;
  const bool isTrigger = a.collider->IsTrigger() || b.collider->IsTrigger();
  // Triangle meshes are not convex, so they set off no trigger.
  if (isTrigger) return a.shape->isConvex() && b.shape->isConvex();
  // Bullet finds no contacts between two triangle meshes, so one side must be convex.
  return (a.body || b.body) && (a.shape->isConvex() || b.shape->isConvex());
}

void FindContacts() {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  for (ColliderProxy* proxy : world.Proxies()) {
    // A proxy in the world is sure to have a shape, which `CanTouch` reads.
    if (!proxy->IsLively() || !proxy->IsInWorld()) continue;
    const auto filter = [proxy](const ColliderProxy& other) {
      // Of two lively colliders the one with the lower id does the test: 3 probes 7, and 7 skips
      // 3. One that is not lively never probes, so the other must.
      const bool isOthersTurn = other.IsLively() && other.collider.Id() <= proxy->collider.Id();
      return !isOthersTurn && CanTouch(*proxy, other);
    };
    for (const ProbeHit& touch : world.Probe(proxy->object, filter)) {
      Report(*proxy->collider, {touch.collider, touch.point, touch.normal});
    }
  }
}

/// Tells the collider's object, and that of its body.
void Tell(const Contact& contact, Stage stage, const Collider& collider, const Collision& other) {
  const auto tell = [&](Component& component) {
    // Tested again for each component, since the hook before may have disabled either side.
    if (!contact.IsIntact() || !component.IsActiveAndEnabled()) return;
    const auto hook = static_cast<int>(stage);
    if (contact.isTrigger) return (component.*kTriggerHooks[hook])(other.collider);
    (component.*kCollisionHooks[hook])(other);
  };
  const Ref<RigidBody> body = PhysicsWorld::ProxyOf(collider).body;
  collider.Owner().Notify(tell);
  if (body && &body->Owner() != &collider.Owner()) body->Owner().Notify(tell);
}

void TellBoth(const Contact& contact, Stage stage) {
  if (!contact.IsIntact()) return;
  Tell(contact, stage, *contact.collider, contact.other);
  // The second side sees the first as the other, with the normal turned round.
  Tell(contact, stage, *contact.other.collider,
       {contact.collider, contact.other.point, -contact.other.normal});
}

}  // namespace

void Report(Collider& collider, const Collision& collision) {
  const Collider& other = *collision.collider;
  const bool isTrigger = collider.IsTrigger() || other.IsTrigger();
  // Sorted ids give one key whichever side reports. A pair that turns from solid to trigger
  // changes key, so it exits as one kind and enters as the other.
  const PairKey key{std::min(collider.InstanceId(), other.InstanceId()),
                    std::max(collider.InstanceId(), other.InstanceId()), isTrigger};
  // The first report of a pair in a frame is kept, and later ones are ignored.
  thisFrame.try_emplace(key, collider, collision, isTrigger, SessionsOf(collider, other));
}

void Deliver() {
  FindContacts();
  // `thisFrame` is emptied before the hooks run, so what they cause to be reported counts for the
  // next delivery.
  const auto before = std::exchange(lastFrame, std::exchange(thisFrame, {}));
  for (const auto& [key, contact] : before) {
    if (!lastFrame.contains(key)) TellBoth(contact, Stage::Exit);
  }
  for (const auto& [key, contact] : lastFrame) {
    const auto earlier = before.find(key);
    // A collider disabled and enabled again since the last delivery enters anew.
    const bool stays = earlier != before.end() && earlier->second.IsIntact();
    TellBoth(contact, stays ? Stage::Stay : Stage::Enter);
  }
}

}  // namespace sandfin::Contacts
