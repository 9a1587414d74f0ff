#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace sandfin {
namespace Extensions {

/// The names from the root down, each after a separator.
std::string GetFullName(Ref<SceneObject> gob, char separator = '/');

/// True when it changed the object's own flag.
bool SetActiveIfChanged(Ref<SceneObject> targ, bool active);
/// Switches the component's whole object.
bool SetActiveIfChanged(Ref<Component> targ, bool active);

/// The action is dropped when the component's object is, or becomes, inactive before then.
Routine DoOnNextFrame(Ref<Component> targ, std::function<void()> action);

template <std::derived_from<Component> T>
Ref<T> EnsureComponent(Ref<SceneObject> obj,
                       const std::type_identity_t<std::function<void(Ref<T>)>>& onNew = {}) {
  if (const Ref<T> existing = obj->GetComponent<T>()) return existing;
  const Ref<T> added = obj->AddComponent<T>();
  if (onNew) onNew(added);
  return added;
}

/// As "#FF7F00", each channel rounded down.
std::string ToRGBHash(Color color);

/// The smallest rectangle that holds both.
Rect Combine(Rect thisRect, Rect otherRect);

inline float SqrMagnitudeXZ(Vec3 vector) { return vector.x * vector.x + vector.z * vector.z; }
inline float MagnitudeXZ(Vec3 vector) { return std::sqrt(SqrMagnitudeXZ(vector)); }

}  // namespace Extensions

namespace SceneObjectExtensions {

using Extensions::EnsureComponent;

}  // namespace SceneObjectExtensions

namespace BehaviourExtensions {

template <std::derived_from<Component> T>
Ref<T> EnsureComponent(Ref<Component> bhv,
                       const std::type_identity_t<std::function<void(Ref<T>)>>& onNew = {}) {
  return Extensions::EnsureComponent<T>(bhv->Owner(), onNew);
}

}  // namespace BehaviourExtensions
}  // namespace sandfin
