#pragma once

#include "engine/scene/content.h"

namespace sandfin {

/// The base of a component `T` that exists once. A subclass that overrides `OnCreate` or
/// `OnDestroy` calls the base's.
template <class T>
class TervaneComponentSingleton : public Component {
 public:
  static void Describe(Type<TervaneComponentSingleton>& type) {
    type.Field("_keepAcrossScenes", &TervaneComponentSingleton::_keepAcrossScenes)
        .Field("_isAutoInitialise", &TervaneComponentSingleton::_isAutoInitialise)
        .Field("_allowBeingDestroyed", &TervaneComponentSingleton::_allowBeingDestroyed);
  }

  /// Finds, loads or makes the instance. None for ever once it has been destroyed, unless it
  /// allowed that.
  static Ref<T> _pInstance() {
    if (!_instance && !_hasBeenFinalDestroyed) Obtain();
    return _instance;
  }

  /// Never makes an instance.
  static bool _pExists() { return static_cast<bool>(_instance); }
  static bool _pIsInitialised() { return _pExists() && _hasBeenInitialised; }

  void Initialise() {
    OnInitialise();
    _hasBeenInitialised = true;
  }

 protected:
  TervaneComponentSingleton() = default;

  virtual void OnInitialise() {}

  /// Asked of the instance when a second one is created; false has the newcomer's object destroyed.
  virtual bool OnResolveSingletonConflict(Ref<T> /*newcomer*/) { return false; }

  void OnCreate() override {
    if (_keepAcrossScenes) Owner().KeepAcrossScenes();
    if (_hasBeenFinalDestroyed) return Destroy(Owner());
    if (!_instance) {
      _instance = static_cast<T*>(this);
      if (_isAutoInitialise && !_hasBeenInitialised) Initialise();
    } else if (!IsTheInstance() && !Current().OnResolveSingletonConflict(static_cast<T*>(this))) {
      Destroy(Owner());
    }
  }

  void OnDestroy() override {
    if (!IsTheInstance()) return;
    _instance = nullptr;
    _hasBeenFinalDestroyed = !_allowBeingDestroyed;
    _hasBeenInitialised = false;
  }

  bool IsTheInstance() const { return _instance.Id() == InstanceId(); }

  bool _keepAcrossScenes = true;
  bool _isAutoInitialise = true;
  bool _allowBeingDestroyed = false;

 private:
  static TervaneComponentSingleton& Current() { return *_instance; }

  static Ref<T> FindOrMake() {
    if (const Ref<T> found = FindFirst<T>()) return found;
    if (const Ref<T> resource = Resources::Load<T>(TypeOf<T>().Name()))
      return Instantiate(resource);
    return SceneObject::Create(TypeOf<T>().FullName())->template AddComponent<T>();
  }

  static void Obtain() {
    _instance = FindOrMake();
    if (!_instance || _hasBeenInitialised) return;
    if (Current()._isAutoInitialise) return Current().Initialise();
    Log::Error("{} was not initialised before it's instance was accessed!", TypeOf<T>().FullName());
  }

  static inline Ref<T> _instance;
  static inline bool _hasBeenInitialised = false;
  static inline bool _hasBeenFinalDestroyed = false;
};

}  // namespace sandfin
