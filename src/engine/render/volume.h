#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// A setting of a post-processing effect. Content gives just a value, which also overrides.
template <class T>
struct VolumeParameter {
  static void Describe(Type<VolumeParameter>& type) {
    type.Field("value", &VolumeParameter::value)
        .Field("isOverridden", &VolumeParameter::isOverridden)
        .ReadWith([](VolumeParameter& parameter, const Json& json, Reader& reader) {
          ValueTypeOf<T>().Read(&parameter.value, json, reader);
          parameter.isOverridden = true;
        });
  }

  void Override(T newValue) { *this = {std::move(newValue), true}; }

  T value{};
  bool isOverridden = false;
};

/// The settings of one effect: a component beside a `Volume`, whose described fields are
/// `VolumeParameter`s.
class VolumeComponent : public Component {};

/// Applies the overridden parameters of the enabled effects on its object to every camera that has
/// post-processing on.
class Volume : public Component {
 public:
  static void Describe(Type<Volume>& type);

  /// The effect's defaults, overridden by the enabled volumes from low priority to high. The result
  /// is on no object: read its parameters only.
  template <std::derived_from<VolumeComponent> T>
  static std::shared_ptr<const T> Resolve() {
    auto effect = std::make_shared<T>();
    ApplyOverrides(*effect, TypeOf<T>());
    return effect;
  }

  void OnEnable() override;
  void OnDisable() override;

  int priority = 0;

 private:
  static void ApplyOverrides(VolumeComponent& effect, const TypeInfo& type);
};

}  // namespace sandfin
