#pragma once

#include "framework/pools/template_pool.h"

namespace sandfin {

/// The base of a pool `T` that makes itself on first use, and whose instances have an `ItemT`.
template <class T, class ItemT>
class OnDemandTemplatePool : public TemplatePool {
 public:
  static constexpr int INIT_POOL_SIZE = 16;

  static Ref<T> _pInstance() {
    if (_sInstance) return _sInstance;
    const Ref<SceneObject> object = SceneObject::Create(TypeOf<T>().Name());
    object->KeepAcrossScenes();
    return _sInstance = object->AddComponent<T>();
  }

  Ref<ItemT> AllocateFromPoolTyped() {
    const Ref<SceneObject> instance = AllocateFromPool();
    return instance ? instance->GetComponent<ItemT>() : nullptr;
  }
  Ref<ItemT> InstantiateTyped() { return AllocateFromPoolTyped(); }

  using TemplatePool::Destroy;
  using TemplatePool::ReturnToPool;
  void ReturnToPool(Ref<ItemT> item) { TemplatePool::ReturnToPool(item->Owner()); }
  void Destroy(Ref<ItemT> item) { ReturnToPool(item); }

 protected:
  /// Without one the pool stays uninitialised.
  virtual Ref<SceneObject> _pTemplate() const = 0;

  void OnCreate() override {
    const Ref<SceneObject> source = _pTemplate();
    if (!source) return;
    _initType = EInitializeType::MANUAL;
    _templates = {{source, INIT_POOL_SIZE}};
    _instanceName = source->Name() + " (Clone)";
    _isShuffleInstances = false;
    _isCreateOffline = false;
    _onInstantiateFailed = EInstantiateFailedPolicy::GROW_DOUBLE;
    _isGrowOk = true;
    Initialize();
  }

 private:
  static inline Ref<T> _sInstance;
};

}  // namespace sandfin
