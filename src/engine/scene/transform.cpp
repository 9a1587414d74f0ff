/*
 * Keeps each object's local pose and derives its world pose from the chain of parents when asked.
 * A change marks the transform and its descendants stale, and the next read of the matrix brings
 * the ancestors up to date before it recomputes this one. The tree is linked both ways, by the
 * parent and by the list of siblings that the parent or the world holds, so `Attach` and `Detach`
 * must change both sides.
 */
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace sandfin {
namespace {

// Goes up once for each transform that turns from fresh to stale, so several moves between two
// reads count as one.
std::uint64_t moveCount = 0;

// (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
Vec3 DivideOrZero(Vec3 value, Vec3 by) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
  return value;
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
  // These keys hold the local pose. The tree reader recognises a transform type by its "scale"
  // field, so that name must stay.
  type.Field("position", &Transform::_localPosition)
      .Field("rotation", &Transform::_localRotation)
      .Field("scale", &Transform::_localScale);
}

void Transform::SetLocalPosition(Vec3 position) {
  DriveLocalPosition(position);
  // Runs even when the position is the one it already had.
  OnLocalPositionSet();
}

void Transform::DriveLocalPosition(Vec3 position) {
  if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (std::exchange(_localRotation, rotation) != rotation) MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

Quat Transform::Rotation() const {
  return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Transform::WorldScale() const {
  return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(
      glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation));
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

const Mat4& Transform::LocalToWorld() const {
  if (_isStale) {
    _localToWorld = ComposeMatrix(_localPosition, _localRotation, _localScale);
    // This call clears the parent's flag first, so a fresh transform has no stale ancestor, which
    // `MarkMoved` relies on.
    if (_parent) _localToWorld = _parent->LocalToWorld() * _localToWorld;
    _isStale = false;
    ++_poseVersion;
  }
  return _localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes the outermost transform first. For a root at (1, 0, 0) with scale 2 and no rotation,
  // the world point (5, 0, 0) gives (2, 0, 0).
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  return DivideOrZero(glm::inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

std::uint32_t Transform::PoseVersion() const {
  // Settles a pending move first, since the version goes up only when the matrix is recomputed.
  LocalToWorld();
  return _poseVersion;
}

std::uint64_t Transform::MoveCount() { return moveCount; }

void Transform::MarkMoved() {
  // The descendants of a stale transform are stale already, so the walk can end here.
  if (std::exchange(_isStale, true)) return;
  ++moveCount;
  for (const Ref<Transform>& child : _children) child->MarkMoved();
}

Transform& Transform::Root() { return _parent ? _parent->Root() : *this; }

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
  if (parent == _parent) return;
  if (parent && parent->IsInside(*this)) {
    throw std::invalid_argument(Path() + " cannot be put inside itself.");
  }
  // Read while the old parent still counts; after `Detach` these would give another pose.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  // Only a root's home counts, so the object takes over its tree's while `Root` still leads there.
  // `Attach` reads it when the object becomes a root.
  Owner()._home = Root().Owner()._home;
  Detach();
  Attach(parent);
  OnParentChanged(keep);
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
  }
  // Comes last, so that hooks see the new parent and the final pose.
  Owner().RefreshActivity();
}

void Transform::Attach(Ref<Transform> parent) {
  _parent = parent;
  MarkMoved();
  if (parent) {
    parent->_children.emplace_back(this);
    parent->OnChildrenChanged();
  } else if (Owner()._home != SceneObject::Home::Template) {
    World::Get().roots.emplace_back(this);
  }
}

void Transform::Detach() {
  const Ref<Transform> parent = std::exchange(_parent, nullptr);
  // Looked for from the end, where a tree that is freed takes its children from.
  auto& siblings = parent ? parent->_children : World::Get().roots;
  const auto found = std::ranges::find(siblings.rbegin(), siblings.rend(), Ref(this));
  // The root of a template is in no list, so nothing is found and nothing is erased.
  if (found != siblings.rend()) siblings.erase(std::next(found).base());
  if (parent) parent->OnChildrenChanged();
}

Ref<Transform> Transform::Find(std::string_view path) {
  Ref<Transform> at = this;
  // Empty names are skipped, so "/Title" and "Title" lead to the same child, and an empty path to
  // this transform.
  for (const std::string& name : Split(path, "/")) {
    if (!at) break;
    if (name == "..") {
      at = at->_parent;
    } else if (!name.empty() && name != ".") {
      const auto child = std::ranges::find(at->_children, name, &Transform::Name);
      at = child == at->_children.end() ? nullptr : *child;
    }
  }
  return at;
}

bool Transform::IsInside(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::string Transform::Path() const { return (_parent ? _parent->Path() : "") + "/" + Name(); }

int Transform::SiblingIndex() const {
  const auto& siblings = _parent ? _parent->_children : World::Get().roots;
  // A root that the world does not list gets the size of the list.
  return static_cast<int>(std::ranges::find(siblings, InstanceId(), &Ref<Transform>::Id) -
                          siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = _parent ? _parent->_children : World::Get().roots;
  if (index == SiblingIndex() || std::erase(siblings, Ref(this)) == 0) return;
  // The size is taken after the removal: among three siblings, index 9 becomes 2, the last place.
  siblings.emplace(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
  if (_parent) _parent->OnChildrenChanged();
}

}  // namespace sandfin
