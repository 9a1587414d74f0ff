#pragma once

#include "engine/canvas/event_system.h"

namespace sandfin {

/// The device's touches, unless callbacks answer in their place.
class OverridableInput : public InputSource {
 public:
  int TouchCount() const override {
    return _pGetTouchCountOverride ? _pGetTouchCountOverride() : InputSource::TouchCount();
  }

  Touch GetTouch(int index) const override {
    return _pGetTouchOverride ? _pGetTouchOverride(index) : InputSource::GetTouch(index);
  }

  /// The first one created, for as long as it lives.
  static inline Ref<OverridableInput> _pInstance;

  std::function<int()> _pGetTouchCountOverride;
  std::function<Touch(int index)> _pGetTouchOverride;

 private:
  void OnCreate() override {
    if (!_pInstance) _pInstance = this;
  }
};

/// Beside an event system, has it read every touch through an `OverridableInput`.
class OverridableInputModule : public InputModule {
 private:
  void OnCreate() override {
    InputModule::OnCreate();
    inputOverride = Owner().AddComponent<OverridableInput>();
  }
};

}  // namespace sandfin
