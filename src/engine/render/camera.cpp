/*
 * Keeps the list of enabled cameras and does the geometry of a view: its matrices, its culling
 * planes and the ways between world, viewport and screen points. Cameras join and leave the list
 * through `OnEnable` and `OnDisable`, and `Main` and `All` read from it. Point conversions rest on
 * `ViewHeightAt` instead of the projection matrix, so one path serves both perspective and
 * orthographic cameras.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/display.h"

namespace sandfin {
namespace {

std::vector<Ref<Camera>> cameras;

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z. Each half of
    // that is a plane made of the matrix's last row plus or minus another, facing inwards. The
    // planes are not normalized, so only the sign of a distance means anything.
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vec4 center(bounds.Center(), 1);
  const Vec3 reach = bounds.Size() / 2.F;
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    // Tests the box's corner that lies farthest inwards. For a plane x + 5 >= 0, a centre at -6
    // with a reach of 2 gives 1 and touches; a reach of 0.5 gives -0.5 and does not.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
  });
}

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("order", &Camera::order)
      .Field("targetTexture", &Camera::targetTexture)
      .Field("renderType", &Camera::renderType)
      .Field("stack", &Camera::stack)
      .Field("postProcessing", &Camera::postProcessing);
}

Ref<Camera> Camera::Main() {
  const auto found = std::ranges::find_if(
      cameras, [](const Ref<Camera>& camera) { return camera->Owner().tag == "MainCamera"; });
  return found == cameras.end() ? nullptr : *found;
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> sorted = cameras;
  std::ranges::sort(sorted, {}, [](const Ref<Camera>& camera) {
    // False sorts before true, which puts cameras with a texture first. The id settles equal
    // orders, since this sort does not keep ties in place.
    return std::tuple(camera->targetTexture == nullptr, camera->order, camera.Id());
  });
  return sorted;
}

Event<Camera&>& Camera::OnDrawOverlay() {
  static Event<Camera&> event;
  return event;
}

void Camera::OnEnable() { cameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(cameras, Ref(this)); }

Vec2Int Camera::PixelSize() const {
  return targetTexture ? targetTexture->Size() : Display::Size();
}

float Camera::Aspect() const { return static_cast<float>(PixelSize().x) / PixelSize().y; }

float Camera::ViewHeightAt(float distance) const {
  return 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2));
}

Mat4 Camera::CameraToWorld() const {
  return ComposeMatrix(GetTransform().Position(), GetTransform().Rotation(), Vec3(1));
}

Mat4 Camera::Projection() const {
  if (!orthographic) {
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
  }
  const Vec2 half = Vec2(Aspect(), 1) * orthographicSize;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 Camera::ViewProjection() const { return Projection() * glm::inverse(CameraToWorld()); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = glm::inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
  const Vec2 view = Vec2(Aspect(), 1) * ViewHeightAt(local.z);
  // A perspective view has no height at distance 0, so such a point is put at the centre. Behind a
  // perspective camera the height is negative and the point comes out mirrored; callers can tell
  // by z below 0.
  return {view.y == 0 ? Vec2(0.5F) : Vec2(local) / view + 0.5F, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec2 view = Vec2(Aspect(), 1) * ViewHeightAt(viewport.z);
  return CameraToWorld() * Vec4((Vec2(viewport) - 0.5F) * view, viewport.z, 1);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
  // A second point under the same pixel gives the direction, which suits both projections:
  // orthographic rays run parallel, perspective ones spread.
  return {origin, Normalized(ScreenToWorldPoint({screen, nearClip + 10}) - origin)};
}

}  // namespace sandfin
