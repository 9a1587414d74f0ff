#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "framework/pools/object_instantiator.h"
#include "framework/pools/object_pool.h"
#include "framework/startup/initialize_type.h"

namespace sandfin {

/// Keeps ready-made copies of templates, and hands them out in place of creating objects in play.
/// An instance that something else has destroyed is replaced when its turn comes.
class TemplatePool : public Component, public IObjectInstantiator {
 public:
  /// What happens when no instance is free.
  enum class EInstantiateFailedPolicy { FAIL, USE_OLDEST, GROW_BY_ONE, GROW_BY_ORIG, GROW_DOUBLE };

  struct TemplateInfo {
    static void Describe(Type<TemplateInfo>& type);

    Ref<SceneObject> _template;
    int _count = 0;
  };

  /// For components on an instance's root, which are called last one first.
  class IPoolCallbacks {
   public:
    virtual ~IPoolCallbacks() = default;

    /// Comes before the component's `OnCreate`, since instances are made inactive.
    virtual void OnInstantiated(Ref<TemplatePool> pool) = 0;
    virtual void OnAllocatedFromPool() = 0;
    virtual void OnReturnToPool() = 0;
  };

  static void Describe(Type<TemplatePool>& type);

  /// Later calls do nothing.
  void Initialize();

  /// Initialises only a `MANUAL` pool.
  void SafeInitialize();

  /// Activates a free instance and then places it. It keeps its local scale under a new parent.
  Ref<SceneObject> AllocateFromPool(std::optional<Vec3> position = std::nullopt,
                                    std::optional<Quat> rotation = std::nullopt,
                                    Ref<Transform> parent = nullptr);
  void ReturnToPool(Ref<SceneObject> instance);
  void ReturnAllToPool();

  // The same three under the names of what they replace. Nothing is destroyed.
  Ref<SceneObject> Instantiate() { return AllocateFromPool(); }
  Ref<SceneObject> Instantiate(Vec3 position, Quat rotation) {
    return AllocateFromPool(position, rotation);
  }
  void Destroy(Ref<SceneObject> instance) { ReturnToPool(instance); }
  void DestroyAllInstances() { ReturnAllToPool(); }

  Ref<SceneObject> CreateInstance() override { return AllocateFromPool(); }
  void DestroyInstance(Ref<SceneObject> instance) override { ReturnToPool(instance); }
  bool _pCanReuseInstances() const override;

  void ShuffleInstances();
  void ReportUsage() const;

  /// For a pool that is part of a template, and so not in play: its copies get the instances too.
  bool OfflineCreateInstances();
  bool OfflineDestroyInstances();

  bool _pIsInitialised() const { return _isInitialized; }
  int _pPoolSize() const { return static_cast<int>(_records.size()); }
  int _pActiveCount() const { return _instancePool ? _instancePool->ActiveCount() : 0; }
  bool _pCanGrow() const;

  EInitializeType _initType = EInitializeType::MANUAL;
  std::vector<TemplateInfo> _templates;
  std::string _instanceName;
  bool _isShuffleInstances = false;
  bool _isCreateOffline = false;  ///< The instances are stored with the pool, in `_instanceDatas`.
  bool _isEnableDefaultInstanceStateSetting = true;
  Ref<Transform> _instanceContainerOverride;
  EInstantiateFailedPolicy _onInstantiateFailed = EInstantiateFailedPolicy::FAIL;
  bool _isGrowOk = false;
  bool _isTrackUsage = false;

  Event<Ref<SceneObject>> _OnSetInstanceStateAllocated;
  Event<Ref<SceneObject>> _OnSetInstanceStateFree;
  Event<Ref<SceneObject>> _OnInstanceCreated;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  struct InstanceData {
    static void Describe(Type<InstanceData>& type);

    void CheckCacheCallbacks();
    void Tell(const std::function<void(IPoolCallbacks&)>& call);

    Ref<SceneObject> _instance;
    Ref<SceneObject> _template;
    std::vector<Ref<Component>> _callbackComponents;
    std::vector<Ref<IPoolCallbacks>> _callbacks;  ///< The same, from their first use on.
  };
  using Record = std::shared_ptr<InstanceData>;

  struct UsageData {
    int _minFreeCount = 0;
    int _growCount = 0;
  };

  std::vector<InstanceData> StoredInstances() const;
  std::vector<InstanceData> CreateInstances();

  /// A free instance of the original's template, or without one a copy of its instance. Its
  /// `_instance` is none when the copy failed.
  InstanceData CopyOf(const InstanceData& original);
  void AddRecord(const InstanceData& data);
  bool EnsureInstance(const Record& record);
  int GrowthAmount() const;
  void Grow();

  Record TakeRecord();
  void MakeRoom();
  void Free(const Record& record);
  void SetStateFree(Ref<SceneObject> instance);
  void SetStateAllocated(Ref<SceneObject> instance);
  bool IsOfflineAllowed(std::string_view action) const;
  Ref<Transform> Container() const;
  std::string GrowthReport() const;
  std::string LogTag() const;

  std::vector<InstanceData> _instanceDatas;
  std::vector<Record> _records;
  std::unordered_map<ObjectId, Record> _instanceDataDict;
  int _origInstanceCount = 0;
  int _growCloneInstanceIdx = 0;
  bool _isInitialized = false;
  std::optional<ObjectPool<Record>> _instancePool;
  std::optional<UsageData> _usageData;
};

}  // namespace sandfin
