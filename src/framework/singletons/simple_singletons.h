#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// A component of which the last one created is the instance.
template <class T>
class Singleton : public Component {
 public:
  static bool HasInstance() { return static_cast<bool>(instance); }
  static Ref<T> TryGetInstance() { return instance; }
  static Ref<T> Instance() { return FindOrMake(HideFlags::None); }

 protected:
  Singleton() = default;

  static Ref<T> FindOrMake(HideFlags flagsOfNewObject) {
    if (!instance) instance = FindFirst<T>();
    if (instance) return instance;
    const Ref<SceneObject> object = SceneObject::Create(TypeOf<T>().Name() + " Auto-Generated");
    object->hideFlags = flagsOfNewObject;
    return instance = object->AddComponent<T>();
  }

  void OnCreate() override { InitializeSingleton(); }
  virtual void InitializeSingleton() { instance = static_cast<T*>(this); }

  static inline Ref<T> instance;
};

/// A component of which the first one created is the instance, and survives scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
 public:
  static void Describe(Type<PersistentSingleton>& type) {
    type.Field("AutoUnparentOnAwake", &PersistentSingleton::AutoUnparentOnAwake);
  }

  bool AutoUnparentOnAwake = true;

 protected:
  void InitializeSingleton() override {
    if (AutoUnparentOnAwake) this->GetTransform().SetParent(nullptr);
    if (this->instance && this->instance != Ref(this)) return Destroy(this->Owner());
    Singleton<T>::InitializeSingleton();
    this->Owner().KeepAcrossScenes();
  }
};

/// A component that survives scene loads, and destroys those of its kind that are older.
template <class T>
class RegulatorSingleton : public Singleton<T> {
 public:
  static Ref<T> Instance() { return Singleton<T>::FindOrMake(HideFlags::HideAndDontSave); }

  /// Seconds since the app started.
  double InitializationTime() const { return _initializationTime; }

 protected:
  void InitializeSingleton() override {
    _initializationTime = Time::Now();
    this->Owner().KeepAcrossScenes();
    for (const Ref<T>& other : FindAll<T>()) {
      if (other->InitializationTime() < _initializationTime) Destroy(other->Owner());
    }
    if (!this->instance) Singleton<T>::InitializeSingleton();
  }

 private:
  double _initializationTime = 0;
};

}  // namespace sandfin
