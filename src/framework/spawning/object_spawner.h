#pragma once

#include "framework/pools/object_instantiator.h"

namespace sandfin {

/// Clones one template, and destroys what it is handed back.
class BasicTemplateInstantiator : public Component, public IObjectInstantiator {
 public:
  static void Describe(Type<BasicTemplateInstantiator>& type);

  Ref<SceneObject> CreateInstance() override;
  void DestroyInstance(Ref<SceneObject> instance) override { Destroy(instance); }
  bool _pCanReuseInstances() const override { return false; }

 private:
  Ref<SceneObject> _template;
};

/// Places the instances of an instantiator, remembers them, and tells them and an owner about it.
class ObjectSpawner : public Component {
 public:
  class IOwner {
   public:
    virtual ~IOwner() = default;
    virtual void OnSpawned(Ref<SceneObject> object) = 0;
    virtual void OnDespawn(Ref<SceneObject> object) = 0;
  };

  class ISpawnObject {
   public:
    virtual ~ISpawnObject() = default;
    virtual void _pSpawner(Ref<ObjectSpawner> spawner) = 0;
    virtual void OnSpawned() = 0;
    virtual void OnDespawn() = 0;
  };

  class ISpawnPoints {
   public:
    virtual ~ISpawnPoints() = default;

    /// May change the position, which starts as the spawner's. False when no point is available.
    virtual bool ChooseSpawnPoint(Vec3& position) = 0;
  };

  using OnSpawned = std::function<void(Ref<SceneObject>)>;

  static void Describe(Type<ObjectSpawner>& type);

  Ref<SceneObject> SpawnObject(Vec3 spawnPos);
  void SpawnObjects(int count, Vec3 spawnPos, const OnSpawned& onSpawned = {});

  /// Without spawn points, the default ones; without those, at the spawner.
  void SpawnObjects(int count, Ref<ISpawnPoints> spawnPoints = nullptr,
                    const OnSpawned& onSpawned = {});

  void DespawnObject(Ref<SceneObject> object);
  void DespawnAll();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  struct ObjectData {
    Ref<SceneObject> _sceneObject;
    Ref<ISpawnObject> _spawnObject;
  };

  bool CheckCanSpawn();
  Ref<SceneObject> SpawnObjectInt(Vec3 position, const OnSpawned& onSpawned);
  ObjectData Enlist(Ref<SceneObject> object);
  void Despawn(ObjectData data);
  void NotifyDespawn(ObjectData data) const;
  void WarnOfFailure(std::string_view message) const;

  Ref<SceneObject> _owner;
  Ref<IOwner> _ownerInt;
  Ref<SceneObject> _objectInstantiator;
  Ref<IObjectInstantiator> _objectInstantiatorInt;
  Ref<SceneObject> _objectContainer;
  Ref<SceneObject> _defaultSpawnPoints;
  Ref<ISpawnPoints> _defaultSpawnPointsInt;
  std::vector<ObjectData> _objects;
  bool _isFailedSpawnError = false;
  bool _isCheckRespawn = false;
};

}  // namespace sandfin
