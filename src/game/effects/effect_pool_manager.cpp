/*
 * Routes requests for pooled effects to the template pool that serves their type. `Initialize`
 * publishes the instance and fills the lookup from the described list; the static operations then
 * reach the pools through that instance, those for a single type by way of `PoolOf`. Until then an
 * allocation gives null and the active count is 0.
 */
#include "game/effects/effect_pool_manager.h"

#include "framework/pools/template_pool.h"

namespace sandfin {

void EffectPoolManager::EffectPoolData::Describe(Type<EffectPoolData>& type) {
  type.Field("_poolType", &EffectPoolData::_poolType)
      .Field("_templatePool", &EffectPoolData::_templatePool);
}

void EffectPoolManager::Describe(Type<EffectPoolManager>& type) {
  type.Base<InitializationObject>().Field("_poolData", &EffectPoolManager::_poolData);
}

Task<> EffectPoolManager::Initialize() {
  _pInstance = this;
  for (const auto& [type, pool] : _poolData) {
    if (!pool) continue;
    pool->Initialize();
    // A second entry of the same type has its pool initialized as well, but try_emplace leaves the
    // first one in the lookup.
    _poolLookup.try_emplace(type, pool);
  }
  // The lookup has to outlive the scene that built it, since later levels use the same pools.
  Owner().KeepAcrossScenes();
  co_return;
}

Ref<TemplatePool> EffectPoolManager::PoolOf(ePoolType type) {
  // `at` throws for a missing key, so the `contains` check has to come first.
  if (!_pInstance || !_pInstance->_poolLookup.contains(type)) return nullptr;
  return _pInstance->_poolLookup.at(type);
}

Ref<SceneObject> EffectPoolManager::AllocateFromPool(ePoolType type, std::optional<Vec3> position,
                                                     std::optional<Quat> rotation,
                                                     Ref<Transform> parent) {
  const Ref<TemplatePool> pool = PoolOf(type);
  return pool ? pool->AllocateFromPool(position, rotation, parent) : nullptr;
}

void EffectPoolManager::ReturnToPool(ePoolType type, Ref<SceneObject> instance) {
  if (const Ref<TemplatePool> pool = PoolOf(type)) pool->ReturnToPool(instance);
}

void EffectPoolManager::ReturnAllToPool(ePoolType type) {
  if (const Ref<TemplatePool> pool = PoolOf(type)) pool->ReturnAllToPool();
}

void EffectPoolManager::ReturnAllPools() {
  if (!_pInstance) return;
  for (const auto& [type, pool] : _pInstance->_poolLookup) {
    if (!pool) continue;
    Log::Info("{0} Returning all pool items: {1}", "[EffectPoolManager] ", type);
    pool->ReturnAllToPool();
  }
}

int EffectPoolManager::NumActiveFromPool(ePoolType type) {
  const Ref<TemplatePool> pool = PoolOf(type);
  return pool ? pool->_pActiveCount() : 0;
}

}  // namespace sandfin
