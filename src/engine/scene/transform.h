#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace sandfin {

/// What stays the same when an object gets a new parent.
enum class Keep { World, Local };

/// An object's place in the world and in the tree of objects. Every object has exactly one.
class Transform : public Component {
 public:
  static void Describe(Type<Transform>& type);

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }

  /// The product of the scales from the root down, which ignores any shear.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Does nothing when the point is the transform's own position.
  void LookAt(Vec3 point, Vec3 up = kUp);

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }

  /// Along an axis of scale zero, gives zero.
  Vec3 InverseTransformPoint(Vec3 world) const;

  /// Changes whenever the world pose has, so that a cache can tell that it is stale.
  std::uint32_t PoseVersion() const;

  /// Changes whenever any transform moves whose world pose had been read.
  static std::uint64_t MoveCount();

  Ref<Transform> Parent() const { return _parent; }
  Transform& Root();

  /// Makes this the parent's last child, or a root for none. Hooks run if that changes whether the
  /// object is active.
  void SetParent(Ref<Transform> parent, Keep keep = Keep::World);

  /// Copy the list before a loop that may change it.
  const std::vector<Ref<Transform>>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform& Child(int index) const { return *_children.at(index); }

  /// A descendant by names, as in "Panel/Title"; ".." is the parent and "." the same object.
  Ref<Transform> Find(std::string_view path);

  /// Also true for the transform itself.
  bool IsInside(const Transform& ancestor) const;

  /// The names from the root down, as in "/Canvas/Panel".
  std::string Path() const;

  int SiblingIndex() const;

  /// Clamps the index.
  void SetSiblingIndex(int index);

  void OnFieldsChanged() override { MarkMoved(); }

 protected:
  /// Lets a subclass that derives its position from other data follow a direct change.
  virtual void OnLocalPositionSet() {}

  /// Called once the new parent is in place, before a kept world pose is restored.
  virtual void OnParentChanged(Keep) {}

  /// A child came, went, moved among its siblings or was switched on or off.
  virtual void OnChildrenChanged() {}

  /// Moves the transform without calling `OnLocalPositionSet`.
  void DriveLocalPosition(Vec3 position);

 private:
  friend class SceneObject;

  void MarkMoved();
  void Attach(Ref<Transform> parent);
  void Detach();

  Vec3 _localPosition{0};
  Quat _localRotation = kNoRotation;
  Vec3 _localScale{1};
  Ref<Transform> _parent;
  std::vector<Ref<Transform>> _children;

  mutable Mat4 _localToWorld{1};
  mutable std::uint32_t _poseVersion = 0;
  mutable bool _isStale = true;  ///< When set, it is set on all descendants too.
};

}  // namespace sandfin
