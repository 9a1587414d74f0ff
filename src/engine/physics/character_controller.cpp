#include "engine/physics/character_controller.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

// A move is cut into strides, and after each the capsule is pushed out of what it has entered. What
// is left of the stride is then its part along the surface, whatever the frame rate.

namespace sandfin {
namespace {

/// As a share of the radius. Below a half, the seams between triangles cause no bumps.
constexpr float kStride = 0.4F;
constexpr float kLongestMove = 1000;
constexpr float kTolerance = 1e-3F;
constexpr float kFlat = 0.9F;  ///< The y of the normal of the steepest ground.
constexpr int kProbes = 4;
constexpr int kPushes = 32;

/// The shortest shift that takes the capsule out of all the surfaces, each taken as a plane.
Vec3 WayOut(const std::vector<ProbeHit>& touches) {
  Vec3 shift(0);
  const auto depthOf = [&](const ProbeHit& touch) {
    return touch.depth - glm::dot(touch.normal, shift);
  };
  for (int i = 0; i < kPushes; ++i) {
    const ProbeHit& deepest = *std::ranges::max_element(touches, {}, depthOf);
    if (depthOf(deepest) < kTolerance / 10) break;
    const Vec3 normal = deepest.normal;
    const Vec3 push = std::abs(normal.y) > kFlat ? kUp : Vec3(normal.x, 0, normal.z);
    shift += push * (depthOf(deepest) / glm::dot(push, normal));
  }
  return shift;
}

/// A copy of a controller's capsule that can be tried out in other places.
class Slider {
 public:
  Slider(const CharacterController& controller, const ColliderProxy& proxy)
      : _owner(controller.GetTransform()), _start(proxy.object.getWorldTransform().getOrigin()) {
    _capsule.setCollisionShape(proxy.shape.get());
    _capsule.setWorldTransform(proxy.object.getWorldTransform());
  }

  void Slide(Vec3 step) {
    const float stride = _capsule.getCollisionShape()->getMargin() * kStride;
    const int strides = std::max(CeilToInt(glm::length(step) / stride), 1);
    _isRising = step.y > 0;
    for (int i = 0; i < strides; ++i) {
      const Vec3 before = shift;
      Stride(step / static_cast<float>(strides));
      if (glm::distance(before, shift) < stride * kTolerance) break;
    }
  }

  Vec3 shift{0};
  std::vector<ProbeHit> hits;  ///< One for each collider.

 private:
  void Stride(Vec3 stride) {
    const Vec3 before = shift;
    shift += stride;
    if (Free()) return;

    // It is wedged, as in a gap that is too narrow. One that began so may still work its way out.
    const Vec3 wedged = std::exchange(shift, before);
    if (!Touches().empty()) shift = wedged;
  }

  bool Free() {
    for (int i = 0; i < kProbes; ++i) {
      const std::vector<ProbeHit> touches = Touches();
      if (touches.empty()) return true;
      shift += WayOut(touches);
      for (const ProbeHit& touch : touches) {
        const bool isNew =
            std::ranges::find(hits, touch.collider, &ProbeHit::collider) == hits.end();
        if (isNew) hits.push_back(touch);
      }
    }
    return Touches().empty();
  }

  std::vector<ProbeHit> Touches() {
    _capsule.getWorldTransform().setOrigin(_start + ToBullet(shift));
    auto touches = PhysicsWorld::Get().Probe(_capsule, [this](const ColliderProxy& other) {
      return !other.collider->IsTrigger() && !other.collider->GetTransform().IsInside(_owner);
    });
    // What comes down on it must not press it into the ground.
    std::erase_if(touches, [this](const ProbeHit& touch) {
      return touch.depth < kTolerance || (touch.normal.y < -kFlat && !_isRising);
    });
    return touches;
  }

  const Transform& _owner;
  btVector3 _start;
  btCollisionObject _capsule;
  bool _isRising = false;
};

}  // namespace

void CharacterController::Move(Vec3 step) {
  if (!IsActiveAndEnabled() || !std::isfinite(SqrLength(step))) return;
  PhysicsWorld::Get().Sync();
  Slider slider(*this, PhysicsWorld::ProxyOf(*this));
  slider.Slide(ClampLength(step, kLongestMove));
  if (slider.shift != Vec3(0)) GetTransform().SetPosition(GetTransform().Position() + slider.shift);

  const Vec3 direction = Normalized(step);
  if (direction == Vec3(0)) return;
  for (const ProbeHit& touch : slider.hits) {
    const ControllerHit hit{touch.collider, PhysicsWorld::ProxyOf(*touch.collider).body,
                            touch.point, touch.normal, direction};
    Owner().Notify([&](Component& component) {
      if (component.IsActiveAndEnabled()) component.OnControllerHit(hit);
    });
  }
}

}  // namespace sandfin
