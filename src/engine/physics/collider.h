#pragma once

#include "engine/scene/scene_object.h"

class btCollisionShape;

namespace sandfin {

class Mesh;
class RigidBody;
struct ColliderProxy;

/// What `OnCollisionEnter`, `OnCollisionStay` and `OnCollisionExit` are told.
struct Collision {
  Ref<Collider> collider;  ///< The other one.
  Vec3 point{0};
  Vec3 normal{0};  ///< Away from the other collider.
};

/// A shape that follows its transform, for as long as it is enabled.
///
/// Two colliders that overlap get the trigger hooks when one is a trigger, and the collision hooks
/// when both are solid and one belongs to a `RigidBody`. One of the two must be a character, belong
/// to a body or have moved, and a `MeshCollider` sets off no trigger. A collider that is disabled
/// loses its contacts without an exit hook.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger);
  Vec3 Center() const { return _center; }
  void SetCenter(Vec3 center);

  /// The body on this object or its nearest ancestor that has one.
  Ref<RigidBody> AttachedBody() const;
  bool HasTag(std::string_view tag) const { return Owner().tag == tag; }

  void OnFieldsChanged() override;

  /// The shape at this world scale, about the centre; null when there is none.
  virtual std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool mustBeConvex) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  bool _isTrigger = false;
  Vec3 _center{0};
  std::unique_ptr<ColliderProxy> _proxy;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 Size() const { return _size; }
  void SetSize(Vec3 size);
  std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool mustBeConvex) const override;

 private:
  Vec3 _size{1};
};

class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool mustBeConvex) const override;

 protected:
  float _radius = 0.5F;
};

class CapsuleCollider : public SphereCollider {
 public:
  enum class Axis { X, Y, Z };

  static void Describe(Type<CapsuleCollider>& type);
  std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool mustBeConvex) const override;

 private:
  float _height = 2;  ///< From tip to tip.
  Axis _axis = Axis::Y;
};

/// Triangles that are solid from both sides. On a moving body it is their convex hull.
class MeshCollider : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);

  /// Takes the place of the mesh: three corners for each triangle, in the object's space.
  void SetTriangles(std::vector<Vec3> corners);
  std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool mustBeConvex) const override;

 private:
  std::shared_ptr<Mesh> _mesh;
  std::vector<Vec3> _corners;
};

}  // namespace sandfin
