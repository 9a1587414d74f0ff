#pragma once

#include "engine/scene/content.h"
#include "framework/singletons/held_asset.h"

namespace sandfin {

/// An asset that holds one record.
template <class T>
class SerializableWrapper : public Asset {
 public:
  static void Describe(Type<SerializableWrapper>& type) {
    type.Field("_data", &SerializableWrapper::_data);
  }

  T& _pData() { return _data; }

 private:
  T _data;
};

/// The base of an optional settings asset `T`, loaded by resource name. With `makeCopy`, changes
/// at run time never touch the loaded asset.
template <class T, class TData>
class ResourceLoadedSettings : public SerializableWrapper<TData> {
 public:
  static std::string LOG_TAG() {
    return Format("[ResourceLoadedSettings:{}] ", TypeOf<TData>().FullName());
  }

  static std::shared_ptr<T> GetInstance(std::string_view resourceName, bool makeCopy) {
    if (HeldAsset<T>::Get()) return HeldAsset<T>::Get();
    std::shared_ptr<T> asset = Resources::Load<T>(resourceName);
    if (asset && makeCopy) asset = std::static_pointer_cast<T>(Content::CopyAsset(*asset));
    HeldAsset<T>::Hold(asset);
    return asset;
  }

  /// Null without the asset.
  static TData* GetSettings(std::string_view resourceName, bool makeCopy) {
    const std::shared_ptr<T> asset = GetInstance(resourceName, makeCopy);
    return asset ? &asset->_pData() : nullptr;
  }

  static bool Exists(std::string_view resourceName, bool makeCopy) {
    return GetInstance(resourceName, makeCopy) != nullptr;
  }
};

}  // namespace sandfin
