#pragma once

#include <map>

#include "engine/core/recycler.h"
#include "framework/startup/initialization_object.h"

namespace sandfin {

/// Recycles the clones of one template, which wait under a root while they are idle.
class SceneObjectPool : public Object {
 public:
  explicit SceneObjectPool(Ref<SceneObject> template_, Ref<Transform> rootParent = nullptr,
                           int defaultCapacity = 10, int maxSize = 100);

  Ref<SceneObject> Template() const { return _template; }

  /// The position and the rotation are in the world.
  Ref<SceneObject> Spawn(std::optional<Vec3> position = std::nullopt,
                         std::optional<Quat> rotation = std::nullopt,
                         Ref<Transform> parentOverride = nullptr);

  /// Throws `std::logic_error` for a clone that is idle already.
  void Despawn(Ref<SceneObject> element) { _pool.Release(element); }

 private:
  Ref<SceneObject> CreateClone();
  void PutAway(SceneObject& clone) const;

  Ref<SceneObject> _template;
  Ref<Transform> _rootParent;
  Recycler<SceneObject> _pool;
};

/// Marks a clone with the pool that made it.
class PooledObject : public Component {
 public:
  static void Describe(Type<PooledObject>& type);

  void Release() const;

  Ref<SceneObjectPool> Pool;
};

struct PoolItem {
  static void Describe(Type<PoolItem>& type);

  std::string key;
  Ref<SceneObject> template_;
  int defaultSize = 10;
  int maxSize = 100;
};

/// The app's pools by key, kept across scenes.
class TervaneObjectPool : public InitializationObject {
 public:
  static void Describe(Type<TervaneObjectPool>& type);
  static Ref<TervaneObjectPool> Instance() { return _instance; }

  Task<> Initialize() override;

  Ref<SceneObject> Spawn(const std::string& key, std::optional<Vec3> position = std::nullopt,
                         std::optional<Quat> rotation = std::nullopt,
                         Ref<Transform> parent = nullptr);

  /// Destroys an object that no pool made.
  static void Despawn(Ref<SceneObject> instance);

  std::vector<PoolItem> poolItems;

 private:
  void CreatePool(const PoolItem& item);

  static inline Ref<TervaneObjectPool> _instance;
  std::map<std::string, SceneObjectPool> pools;
};

}  // namespace sandfin
