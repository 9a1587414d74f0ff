// How a template pool comes by its instances: at the start, by growing, and as replacements.

#include "engine/core/scope_exit.h"
#include "framework/pools/template_pool.h"
#include "framework/utility/collection_extensions.h"

namespace sandfin {
namespace {

/// The copy starts inactive, so that its hooks wait for its first use.
Ref<SceneObject> InactiveCopy(Ref<SceneObject> source, Ref<Transform> parent) {
  // The guard notes the source's state before the next statement changes it and puts it back on
  // every way out, even when Instantiate throws. Without it a template would stay inactive after
  // its first copy.
  const ScopeExit restore(
      [&, wasActive = source->IsActiveSelf()] { source->SetActive(wasActive); });
  source->SetActive(false);
  return Instantiate(source, {.parent = parent});
}

std::vector<Ref<Component>> CallbackComponentsOf(const SceneObject& instance) {
  std::vector<Ref<Component>> components;
  for (const auto& listener : instance.GetComponents<TemplatePool::IPoolCallbacks>()) {
    components.push_back(listener.As<Component>());
  }
  return components;
}

}  // namespace

void TemplatePool::Initialize() {
  // A second call does nothing, so the records are never built twice.
  if (_instancePool) return;
  // The factory hands out the record at the index of the pool's present size, so a record must be
  // in _records before the pool is enlarged to take it. AddRecord keeps that order.
  _instancePool.emplace(0, [this] { return _records[_instancePool->Size()]; });
  const bool hasStoredInstances = _isCreateOffline && !_instanceDatas.empty();
  for (const InstanceData& data : hasStoredInstances ? StoredInstances() : CreateInstances()) {
    AddRecord(data);
  }
  _origInstanceCount = _pPoolSize();
  if (_isTrackUsage) _usageData = UsageData{._minFreeCount = _origInstanceCount};
  _isInitialized = true;
}

std::vector<TemplatePool::InstanceData> TemplatePool::StoredInstances() const {
  std::vector<InstanceData> stored;
  for (const InstanceData& data : _instanceDatas) {
    if (!data._instance) continue;
    // A stored entry without listed callback components has them looked up again on its instance.
    stored.push_back({data._instance, data._template,
                      data._callbackComponents.empty() ? CallbackComponentsOf(*data._instance)
                                                       : data._callbackComponents});
  }
  return stored;
}

std::vector<TemplatePool::InstanceData> TemplatePool::CreateInstances() {
  std::vector<InstanceData> created;
  for (const TemplateInfo& entry : _templates) {
    // An entry without a template, or with a count of zero or less, gives no instances.
    for (int i = 0; entry._template && i < entry._count; ++i) {
      const InstanceData copy = CopyOf({._template = entry._template});
      if (!copy._instance) {
        Log::Warning("{}Failed to instantiate instance from source '{}'", LogTag(),
                     entry._template->Name());
        // This leaves only the inner loop: the template's remaining copies are given up, and the
        // next entry still gets its turn.
        break;
      }
      created.push_back(copy);
    }
  }
  // Shuffling comes before any record is made, so it also settles the order in which Grow copies
  // the originals.
  if (_isShuffleInstances) Extensions::Shuffle(created);
  return created;
}

TemplatePool::InstanceData TemplatePool::CopyOf(const InstanceData& original) {
  InstanceData copy{._template = original._template};
  Guarded([&] {
    // The template is preferred, and an instance is cloned only when there is none. If neither
    // works, _instance stays null, which is how callers recognise a failure.
    if (original._template) {
      copy._instance = InactiveCopy(original._template, Container());
    } else if (original._instance) {
      copy._instance = sandfin::Instantiate(original._instance, {.parent = Container()});
    }
  });
  if (!copy._instance) return copy;

  if (!_instanceName.empty()) copy._instance->SetName(_instanceName);
  _OnInstanceCreated.Raise(copy._instance);
  // The components are gathered after the event, so any that a handler adds while it runs are told
  // of OnInstantiated too.
  copy._callbackComponents = CallbackComponentsOf(*copy._instance);
  copy.Tell([this](IPoolCallbacks& listener) { listener.OnInstantiated(this); });
  SetStateFree(copy._instance);
  return copy;
}

// The list and the dictionary share one record, so when EnsureInstance refills it in place, both
// see the new instance.
void TemplatePool::AddRecord(const InstanceData& data) {
  _instanceDataDict[data._instance.Id()] =
      _records.emplace_back(std::make_shared<InstanceData>(data));
  _instancePool->Size(_pPoolSize());
}

bool TemplatePool::EnsureInstance(const Record& record) {
  if (record->_instance) return true;
  if (!record->_template) return false;
  // The old id has to go before the record is overwritten, because it is read from the instance
  // being replaced.
  _instanceDataDict.erase(record->_instance.Id());
  *record = CopyOf(*record);
  // A failed copy still carries the template, so a later call can try again.
  if (!record->_instance) return false;
  _instanceDataDict[record->_instance.Id()] = record;
  return true;
}

// With 4 original instances and a pool size of 8, the policies give 1, 4 and 8; the last doubles
// the pool.
int TemplatePool::GrowthAmount() const {
  if (_onInstantiateFailed == EInstantiateFailedPolicy::GROW_BY_ONE) return 1;
  return _onInstantiateFailed == EInstantiateFailedPolicy::GROW_BY_ORIG ? _origInstanceCount
                                                                        : _pPoolSize();
}

void TemplatePool::Grow() {
  // Without originals there is nothing to copy, and the remainder below would divide by zero.
  if (_origInstanceCount == 0) return;
  for (int remaining = GrowthAmount(); remaining > 0; --remaining) {
    // This holds the shared pointer itself and not a reference into _records, which AddRecord may
    // reallocate.
    const Record original = _records[_growCloneInstanceIdx];
    const InstanceData copy = CopyOf(*original);
    if (!copy._instance) {
      const Ref<SceneObject> source =
          original->_template ? original->_template : original->_instance;
      // Copies already added stay. The index has not moved on, so the next call begins with the
      // same source.
      return Log::Warning("{}Failed to instantiate source '{}'", LogTag(),
                          source ? source->Name() : "null");
    }
    AddRecord(copy);
    // Only the originals are copied, in turn: with 3 of them the index runs 0, 1, 2, 0. It carries
    // over between calls, which keeps the mix of templates even.
    _growCloneInstanceIdx = (_growCloneInstanceIdx + 1) % _origInstanceCount;
  }
  if (!_usageData) return;
  ++_usageData->_growCount;
  if (!_isGrowOk) Log::Warning(GrowthReport());
}

bool TemplatePool::OfflineCreateInstances() {
  if (!IsOfflineAllowed("create")) return false;
  _instanceDatas = CreateInstances();
  return true;
}

bool TemplatePool::OfflineDestroyInstances() {
  if (!IsOfflineAllowed("destroy")) return false;
  // The list is emptied before the first instance is destroyed, so it never refers to destroyed
  // ones.
  for (const InstanceData& data : std::exchange(_instanceDatas, {}))
    sandfin::Destroy(data._instance);
  return true;
}

bool TemplatePool::IsOfflineAllowed(std::string_view action) const {
  const bool isPlaying = !Owner().IsTemplate();
  if (!isPlaying && _isCreateOffline) return true;
  Log::Error("{}Offline {} not allowed {}", LogTag(), action,
             isPlaying ? "when playing" : "by settings");
  return false;
}

}  // namespace sandfin
