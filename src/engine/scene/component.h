#pragma once

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace sandfin {

class Collider;
class SceneObject;
class Transform;
struct Collision;
struct ControllerHit;

/// A part of a scene object's data or behaviour. Include "engine/scene/scene_object.h" to use one.
class Component : public Object {
 public:
  using DescribedRoot = Component;
  static void Describe(Type<Component>& type);

  SceneObject& Owner() const;
  Transform& GetTransform() const;
  const std::string& Name() const override;

  /// The component's own switch, whatever the state of its object.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return _isRunning; }

  /// Runs `OnCreate` now unless it has run, for a component that is needed before its turn.
  void EnsureCreated();

  bool CanStartRoutines() const override;

  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent() const;

  // The hooks, which only the engine calls. What one throws is logged, and the frame goes on.

  /// Once, when the object is first active, enabled or not. Fields and references are set by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}

  /// Only after `OnCreate`. Everything that dies together with this is still there.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
  virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnControllerHit(const ControllerHit&) {}

  virtual void OnAppPause() {}
  virtual void OnAppResume() {}
  virtual void OnAppQuit() {}

 private:
  friend class SceneObject;
  friend class World;

  /// Runs whichever of the creation, enable and disable hooks the current state calls for.
  void Refresh();
  void RunDestructionHooks();
  bool ShouldRun() const;
  void RunHook(void (Component::*hook)());

  Ref<SceneObject> _owner;
  bool _enabled = true;
  bool _isCreated = false;
  bool _isRunning = false;
  bool _isListed = false;
  bool _hadFirstFrame = false;
  bool _isDying = false;
};

}  // namespace sandfin
