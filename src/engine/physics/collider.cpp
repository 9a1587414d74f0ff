/*
 * Turns the fields of a collider into a Bullet shape and tells the physics world which colliders
 * are enabled. A changed field only marks the proxy as stale, and the world calls `MakeShape` in a
 * later sync, so several changes in a row cost one rebuild. Scale is worked into the shape itself,
 * hence a new shape for each new scale.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"

namespace sandfin {
namespace {

/// Bullet cannot work with a shape that has no extent.
constexpr float kMinExtent = 1e-3F;

float LargestPart(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

/// A shape together with the triangles that it points into.
struct TriangleShape {
  // Declared before the shape, which refers to the triangles without copying them and so must be
  // destroyed first.
  btTriangleMesh triangles;
  std::optional<btBvhTriangleMeshShape> shape;
};

}  // namespace

void Collider::Describe(Type<Collider>& type) {
  type.Field("isTrigger", &Collider::_isTrigger).Field("center", &Collider::_center);
}

Collider::Collider() : _proxy(std::make_unique<ColliderProxy>()) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
  if (std::exchange(_isTrigger, isTrigger) != isTrigger) OnFieldsChanged();
}

void Collider::SetCenter(Vec3 center) {
  _center = center;
  OnFieldsChanged();
}

// If the body found is disabled, the collider counts as having none; no further search is made.
Ref<RigidBody> Collider::AttachedBody() const {
  const Ref<RigidBody> body = GetComponentInParent<RigidBody>();
  return body && body->IsEnabled() ? body : nullptr;
}

// A disabled collider needs no mark, because `Add` sets it on enabling.
void Collider::OnFieldsChanged() {
  if (IsActiveAndEnabled()) PhysicsWorld::Get().MarkStale(*_proxy);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
  PhysicsWorld::Get().Remove(*_proxy);
  // Contacts recorded so far hold the old session, so they end without an exit hook even if the
  // collider is enabled again at once.
  ++_proxy->session;
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vec3 size) {
  _size = size;
  OnFieldsChanged();
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale, bool) const {
  // Bullet takes half extents: a size of 2 at a scale of -3 gives 3.
  return std::make_shared<btBoxShape>(
      ToBullet(glm::max(glm::abs(_size * scale) / 2.0F, kMinExtent)));
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::_radius);
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale, bool) const {
  // A sphere cannot be stretched, so the largest scale counts.
  return std::make_shared<btSphereShape>(std::max(_radius * LargestPart(scale), kMinExtent));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<SphereCollider>()
      .Field("height", &CapsuleCollider::_height)
      .Field("axis", &CapsuleCollider::_axis);
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale, bool) const {
  // The scale along the axis is zeroed once read, so that only the other two affect the radius.
  // With height 2, radius 0.5, axis Y and scale (1, 3, 2), the height is 6, the radius 1 and the
  // shaft 4.
  const float height = _height * std::abs(std::exchange(scale[static_cast<int>(_axis)], 0));
  const float radius = std::max(_radius * LargestPart(scale), kMinExtent);
  // Bullet's height leaves out the two caps. A capsule lower than its own diameter ends up almost
  // a sphere.
  const float shaft = std::max(height - 2 * radius, kMinExtent);
  if (_axis == Axis::X) return std::make_shared<btCapsuleShapeX>(radius, shaft);
  if (_axis == Axis::Z) return std::make_shared<btCapsuleShapeZ>(radius, shaft);
  return std::make_shared<btCapsuleShape>(radius, shaft);
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Base<Collider>()
      .Field("mesh", &MeshCollider::_mesh)
      .Field("corners", &MeshCollider::_corners);
}

void MeshCollider::SetTriangles(std::vector<Vec3> corners) {
  // `MakeShape` joins the mesh's triangles to the corners, so a mesh kept here would stay solid
  // too.
  _mesh.reset();
  _corners = std::move(corners);
  OnFieldsChanged();
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale, bool mustBeConvex) const {
  std::vector<Vec3> corners = _corners;
  if (_mesh) {
    const Geometry& geometry = _mesh->Data();
    for (const std::uint32_t i : geometry.indices) corners.push_back(geometry.vertices[i].position);
  }
  // Without a shape, the world leaves the collider out.
  if (corners.size() < 3) return nullptr;
  for (Vec3& corner : corners) corner *= scale;

  if (mustBeConvex) {
    const auto hull =
        std::make_shared<btConvexHullShape>(&corners[0].x, corners.size(), sizeof(Vec3));
    hull->optimizeConvexHull();
    return hull;
  }
  const auto made = std::make_shared<TriangleShape>();
  // Corners left over are dropped: 7 make two triangles.
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    made->triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]),
                                ToBullet(corners[i + 2]));
  }
  // The tree is built from the triangles at once, so they must all be in by now. The pointer
  // returned leads to the shape but owns the whole `TriangleShape`.
  return {made, &made->shape.emplace(&made->triangles, /*useQuantizedAabbCompression=*/true)};
}

}  // namespace sandfin
