#include "framework/singletons/data_asset_registry.h"

namespace sandfin {

void TervaneDataAssetRegistry::Describe(Type<TervaneDataAssetRegistry>& type) {
  type.Base<TervaneComponentSingleton>().Field("_dataAssets",
                                               &TervaneDataAssetRegistry::_dataAssets);
}

TervaneDataAssetRegistry::Assets TervaneDataAssetRegistry::GetAllDataAssets() {
  const Ref<TervaneDataAssetRegistry> registry = _pInstance();
  return registry ? std::exchange(registry->_dataAssets, {}) : Assets();
}

void TervaneDataAssetRegistry::OnDestroy() {
  // A refused duplicate must leave the cache alone: the assets cannot be handed over again.
  if (IsTheInstance()) _dataAssetsArray.reset();
  TervaneComponentSingleton::OnDestroy();
}

}  // namespace sandfin
