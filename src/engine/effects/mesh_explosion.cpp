/*
 * Breaks an object into the objects of its mesh renderers and gives each a rigid body, a velocity,
 * a spin and a delayed shrinking. `Explode` disables the colliders before it throws the first
 * piece, and the tween that `Throw` leaves behind deactivates the piece.
 */
#include "engine/effects/mesh_explosion.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace sandfin {
namespace {

constexpr float kShrinkSeconds = 0.6F;

}  // namespace

void MeshExplosion::Describe(Type<MeshExplosion>& type) {
  type.Field("speed", &MeshExplosion::speed)
      .Field("lift", &MeshExplosion::lift)
      .Field("spin", &MeshExplosion::spin)
      .Field("lifetime", &MeshExplosion::lifetime);
}

void MeshExplosion::Explode(Ref<SceneObject> object) {
  if (!object) return;
  for (const Ref<Collider>& collider : object->GetComponentsInChildren<Collider>()) {
    collider->SetEnabled(false);
  }
  for (const Ref<MeshRenderer>& piece : object->GetComponentsInChildren<MeshRenderer>()) {
    Throw(piece->Owner());
  }
}

void MeshExplosion::Throw(SceneObject& piece) const {
  // Static, so that the sequence runs on from piece to piece instead of starting over in each
  // call.
  static RandomSequence random(1);
  const Ref<Transform> transform = piece.GetTransform();
  Ref<RigidBody> body = piece.GetComponent<RigidBody>();
  if (!body) body = piece.AddComponent<RigidBody>();
  body->SetKinematic(false);

  const Vec3 away = Normalized(transform->Position() - GetTransform().Position());
  // Flattened after the random offset, so that `speed` acts along the ground and `lift` alone sets
  // the rise.
  const Vec3 heading = Normalized(ProjectOnPlane(away + random.InsideUnitSphere(), kUp));
  const Vec3 velocity = heading * speed + kUp * lift;
  // One factor scales both parts: at 0.6 the default 7 and 5 become 4.2 and 3.
  body->SetVelocity(velocity * random.Range(0.6F, 1.2F));
  body->AddTorqueImpulse(random.OnUnitSphere() * spin);

  // The delay leaves room for the shrinking: a `lifetime` of 3 gives a delay of 1.68 to 2.4
  // seconds, so the piece is gone after 2.28 to 3.
  Tweens::Scale(transform, Vec3(0), kShrinkSeconds)
      .SetEase(Ease::InBack)
      .SetDelay((lifetime - kShrinkSeconds) * random.Range(0.7F, 1.0F))
      .OnComplete([transform] { transform->Owner().SetActive(false); });
}

}  // namespace sandfin
