#include "framework/pools/template_pool.h"

#include <ranges>

#include "framework/utility/collection_extensions.h"

namespace sandfin {

using enum TemplatePool::EInstantiateFailedPolicy;

void TemplatePool::TemplateInfo::Describe(Type<TemplateInfo>& type) {
  type.Field("_template", &TemplateInfo::_template).Field("_count", &TemplateInfo::_count);
}

void TemplatePool::InstanceData::Describe(Type<InstanceData>& type) {
  type.Field("_instance", &InstanceData::_instance)
      .Field("_template", &InstanceData::_template)
      .Field("_callbackComponents", &InstanceData::_callbackComponents);
}

void TemplatePool::Describe(Type<TemplatePool>& type) {
  type.Field("_initType", &TemplatePool::_initType)
      .Field("_templates", &TemplatePool::_templates)
      .Field("_instanceName", &TemplatePool::_instanceName)
      .Field("_isShuffleInstances", &TemplatePool::_isShuffleInstances)
      .Field("_isCreateOffline", &TemplatePool::_isCreateOffline)
      .Field("_isEnableDefaultInstanceStateSetting",
             &TemplatePool::_isEnableDefaultInstanceStateSetting)
      .Field("_instanceContainerOverride", &TemplatePool::_instanceContainerOverride)
      .Field("_onInstantiateFailed", &TemplatePool::_onInstantiateFailed)
      .Field("_isGrowOk", &TemplatePool::_isGrowOk)
      .Field("_isTrackUsage", &TemplatePool::_isTrackUsage)
      .Field("_instanceDatas", &TemplatePool::_instanceDatas);
}

void TemplatePool::InstanceData::CheckCacheCallbacks() {
  for (std::size_t i = _callbacks.size(); i < _callbackComponents.size(); ++i) {
    if (_callbacks.emplace_back(_callbackComponents[i].As<IPoolCallbacks>())) continue;
    Log::Error(
        "[TemplatePool] InstanceData.CheckCacheCallbacks: Component[{}]: '{}' does not inherit "
        "IPoolComponents interface",
        i, _callbackComponents[i]);
  }
}

void TemplatePool::InstanceData::Tell(const std::function<void(IPoolCallbacks&)>& call) {
  CheckCacheCallbacks();
  for (const Ref<IPoolCallbacks>& listener : std::views::reverse(_callbacks)) {
    if (listener) call(*listener);
  }
}

void TemplatePool::OnCreate() {
  if (_initType == EInitializeType::AWAKE) Initialize();
}

void TemplatePool::OnFirstFrame() {
  if (_initType == EInitializeType::START) Initialize();
}

void TemplatePool::SafeInitialize() {
  if (_initType == EInitializeType::MANUAL) Initialize();
}

Ref<SceneObject> TemplatePool::AllocateFromPool(std::optional<Vec3> position,
                                                std::optional<Quat> rotation,
                                                Ref<Transform> parent) {
  if (!_isInitialized) {
    Log::Error("{}Not initialized", LogTag());
    return nullptr;
  }
  const Record record = TakeRecord();
  if (!record) return nullptr;
  const Ref<SceneObject> instance = record->_instance;
  SetStateAllocated(instance);

  Transform& transform = instance->GetTransform();
  if (position) transform.SetPosition(*position);
  if (rotation) transform.SetRotation(*rotation);
  if (parent) {
    const Vec3 scale = transform.LocalScale();
    transform.SetParent(parent, Keep::World);
    transform.SetLocalScale(scale);
  }
  record->Tell(&IPoolCallbacks::OnAllocatedFromPool);
  return instance;
}

TemplatePool::Record TemplatePool::TakeRecord() {
  // Each record gets one try, since its instance may be gone for good.
  for (int tries = _pPoolSize(); tries >= 0; --tries) {
    if (_instancePool->FreeCount() == 0) MakeRoom();
    Record record = _instancePool->Allocate();
    if (!record) break;
    if (!EnsureInstance(record)) continue;
    if (_usageData) {
      _usageData->_minFreeCount = std::min(_usageData->_minFreeCount, _instancePool->FreeCount());
    }
    return record;
  }
  return nullptr;
}

void TemplatePool::MakeRoom() {
  // An instance that died in use, with a scene for example, can never be returned.
  for (const Record& record : _records) {
    if (!record->_instance && record->_template) _instancePool->Free(record);
  }
  if (_instancePool->FreeCount() > 0) return;
  if (_onInstantiateFailed == USE_OLDEST) _instancePool->FreeOldest();
  if (_pCanGrow()) Grow();
}

void TemplatePool::ReturnToPool(Ref<SceneObject> instance) {
  if (instance && !_isInitialized) {
    Log::Error("[TemplatePool] GetInstanceData: No instance data dict");
  }
  const auto entry = _instanceDataDict.find(instance.Id());
  if (!instance || entry == _instanceDataDict.end()) {
    return Log::Error("[TemplatePool] ReturnToPool: Unexpected instance: {}",
                      instance ? instance->ToString() : "");
  }
  const Record record = entry->second;
  record->Tell(&IPoolCallbacks::OnReturnToPool);
  Free(record);
}

void TemplatePool::ReturnAllToPool() {
  if (!_isInitialized) return;
  const std::list<Record> inUse = _instancePool->ActiveList();
  for (const Record& record : inUse) record->Tell(&IPoolCallbacks::OnReturnToPool);
  for (const Record& record : inUse) Free(record);
}

void TemplatePool::Free(const Record& record) {
  if (record->_instance) SetStateFree(record->_instance);
  _instancePool->Free(record);
}

void TemplatePool::SetStateFree(Ref<SceneObject> instance) {
  if (_isEnableDefaultInstanceStateSetting) {
    instance->SetActive(false);
    Transform& transform = instance->GetTransform();
    if (transform.Parent() != Container()) transform.SetParent(Container(), Keep::Local);
    transform.SetLocalPosition(Vec3(0));
  }
  _OnSetInstanceStateFree.Raise(instance);
}

void TemplatePool::SetStateAllocated(Ref<SceneObject> instance) {
  if (_isEnableDefaultInstanceStateSetting) instance->SetActive(true);
  _OnSetInstanceStateAllocated.Raise(instance);
}

void TemplatePool::ShuffleInstances() { Extensions::Shuffle(_records); }

void TemplatePool::ReportUsage() const {
  if (!_usageData) return;
  if (_pPoolSize() > _origInstanceCount) {
    Log::Info(GrowthReport());
  } else if (_usageData->_minFreeCount <= 0) {
    Log::Info("{}- Has Used ALL Allocations, Consider Raising", LogTag());
  } else {
    Log::Info("{}- Has NOT Used Some Allocations: {}", LogTag(), _usageData->_minFreeCount);
  }
}

bool TemplatePool::_pCanReuseInstances() const { return _onInstantiateFailed == USE_OLDEST; }

bool TemplatePool::_pCanGrow() const {
  return _onInstantiateFailed == GROW_BY_ONE || _onInstantiateFailed == GROW_BY_ORIG ||
         _onInstantiateFailed == GROW_DOUBLE;
}

Ref<Transform> TemplatePool::Container() const {
  return _instanceContainerOverride ? _instanceContainerOverride : GetTransform();
}

std::string TemplatePool::GrowthReport() const {
  return Format("{}- Has grown {} times; currSize={}, origSize={}", LogTag(),
                _usageData->_growCount, _pPoolSize(), _origInstanceCount);
}

std::string TemplatePool::LogTag() const { return Format("[TemplatePool:{}] ", Name()); }

}  // namespace sandfin
