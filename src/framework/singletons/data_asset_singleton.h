#pragma once

#include "framework/singletons/data_asset_registry.h"
#include "framework/singletons/held_asset.h"

namespace sandfin {

/// The base of a data asset `T` that exists once.
template <class T>
class TervaneDataAssetSingleton : public Asset {
 public:
  /// The resource named after `T`, else the registry's asset, else an empty one.
  static const std::shared_ptr<T>& _pInstance() {
    if (!_pExists()) {
      HeldAsset<T>::Hold(FindOrMake());
      static_cast<TervaneDataAssetSingleton&>(*HeldAsset<T>::Get()).Initialise();
    }
    return HeldAsset<T>::Get();
  }

  static bool _pExists() { return HeldAsset<T>::Get() != nullptr; }

 protected:
  /// Runs once, when the instance is first read.
  virtual void Initialise() {}

 private:
  static std::shared_ptr<T> FindOrMake() {
    if (auto resource = Resources::Load<T>(TypeOf<T>().Name())) return resource;
    if (auto registered = TervaneDataAssetRegistry::GetDataAsset<T>()) return registered;
    Log::Warning(
        "[{}] No asset was found. Does it exist, and is it among the resources or added to the "
        "TervaneDataAssetRegistry?",
        TypeOf<T>().FullName());
    return std::make_shared<T>();
  }
};

}  // namespace sandfin
