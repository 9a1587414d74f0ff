#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/singletons/component_singleton.h"

namespace sandfin {

/// Lets a scene supply singleton data assets that are not among the resources.
class TervaneDataAssetRegistry : public TervaneComponentSingleton<TervaneDataAssetRegistry> {
 public:
  using Assets = std::vector<std::shared_ptr<Asset>>;

  static void Describe(Type<TervaneDataAssetRegistry>& type);

  /// Hands the assets over: a second call gives none.
  static Assets GetAllDataAssets();

  /// The first asset that is a `T`.
  template <class T>
  static std::shared_ptr<T> GetDataAsset() {
    if (!_dataAssetsArray) _dataAssetsArray = GetAllDataAssets();
    for (const auto& asset : *_dataAssetsArray) {
      if (auto found = std::dynamic_pointer_cast<T>(asset)) return found;
    }
    return nullptr;
  }

 private:
  void OnDestroy() override;

  static inline std::optional<Assets> _dataAssetsArray;
  Assets _dataAssets;
};

}  // namespace sandfin
