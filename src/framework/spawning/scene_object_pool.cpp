#include "framework/spawning/scene_object_pool.h"

#include "framework/utility/extensions.h"

namespace sandfin {
namespace {

constexpr std::string_view DEBUG_LOG_PREFIX = "[TervaneObjectPool] ";

}  // namespace

SceneObjectPool::SceneObjectPool(Ref<SceneObject> template_, Ref<Transform> rootParent,
                                 int defaultCapacity, int maxSize)
    : _template(template_),
      _rootParent(rootParent),
      _pool({.create = [this] { return CreateClone(); },
             .onGet = [](Ref<SceneObject> clone) { clone->SetActive(true); },
             .onRelease = [this](Ref<SceneObject> clone) { PutAway(*clone); },
             .destroy = Destroy},
            defaultCapacity, maxSize) {}

Ref<SceneObject> SceneObjectPool::Spawn(std::optional<Vec3> position, std::optional<Quat> rotation,
                                        Ref<Transform> parentOverride) {
  const Ref<SceneObject> clone = _pool.Get();
  Transform& transform = clone->GetTransform();
  if (parentOverride) transform.SetParent(parentOverride);
  if (position) transform.SetPosition(*position);
  if (rotation) transform.SetRotation(*rotation);
  return clone;
}

Ref<SceneObject> SceneObjectPool::CreateClone() {
  const Ref<SceneObject> clone = Instantiate(_template, {.parent = _rootParent});
  // A template may bring the mark along, so that its content can bind `Release`.
  Extensions::EnsureComponent<PooledObject>(clone)->Pool = this;
  return clone;
}

void SceneObjectPool::PutAway(SceneObject& clone) const {
  clone.SetActive(false);
  Transform& transform = clone.GetTransform();
  transform.SetParent(_rootParent, Keep::Local);
  transform.SetLocalPosition(Vec3(0));
  transform.SetLocalRotation(kNoRotation);
}

void PooledObject::Describe(Type<PooledObject>& type) {
  type.Handler("Release", &PooledObject::Release);
}

void PooledObject::Release() const {
  if (Pool) Pool->Despawn(Owner());
}

void PoolItem::Describe(Type<PoolItem>& type) {
  type.Field("key", &PoolItem::key)
      .Field("template", &PoolItem::template_)
      .Field("defaultSize", &PoolItem::defaultSize)
      .Field("maxSize", &PoolItem::maxSize);
}

void TervaneObjectPool::Describe(Type<TervaneObjectPool>& type) {
  type.Base<InitializationObject>().Field("poolItems", &TervaneObjectPool::poolItems);
}

Task<> TervaneObjectPool::Initialize() {
  if (_instance && _instance.Get() != this) {
    Destroy(Owner());
    return {};
  }
  _instance = this;
  Owner().KeepAcrossScenes();
  for (const PoolItem& item : poolItems) CreatePool(item);
  return {};
}

void TervaneObjectPool::CreatePool(const PoolItem& item) {
  if (item.key.empty()) {
    Log::Warning("{} The item for {} lacks a key.", DEBUG_LOG_PREFIX, item.template_);
  } else if (!item.template_) {
    Log::Warning("{} The item {} lacks a template.", DEBUG_LOG_PREFIX, item.key);
  } else if (pools.contains(item.key)) {
    Log::Warning("{} Duplicate pool key {}", DEBUG_LOG_PREFIX, item.key);
  } else {
    pools.try_emplace(item.key, item.template_, GetTransform(), item.defaultSize, item.maxSize);
  }
}

Ref<SceneObject> TervaneObjectPool::Spawn(const std::string& key, std::optional<Vec3> position,
                                          std::optional<Quat> rotation, Ref<Transform> parent) {
  const auto pool = pools.find(key);
  if (pool != pools.end()) return pool->second.Spawn(position, rotation, parent);
  Log::Error("{} No pool registered with key {}", DEBUG_LOG_PREFIX, key);
  return nullptr;
}

void TervaneObjectPool::Despawn(Ref<SceneObject> instance) {
  const Ref<PooledObject> mark = instance ? instance->GetComponent<PooledObject>() : nullptr;
  if (mark && mark->Pool) return mark->Release();
  Destroy(instance);
}

}  // namespace sandfin
