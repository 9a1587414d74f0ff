#pragma once

#include "engine/scene/scene_object.h"
#include "framework/flow/boolean_state_requests.h"

namespace sandfin {

/// Turns the device's back key into an event.
class BackButtonHandler : public Component {
 public:
  /// The key stays blocked while any source wants that.
  static void BlockBackButton(bool wantBlocked, Ref<const Object> source);

  static inline Ref<BackButtonHandler> _pInstance;

  /// A subscriber that acts on the key sets the flag.
  static inline Event<bool&> _pOnDeviceBackButtonPressed;

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool _isBackButtonDisabled = false;
  BooleanStateRequests _backButtonDisableRequests{
      [this](bool isDisabled) { _isBackButtonDisabled = isDisabled; },
      [this] { return _isBackButtonDisabled; }, false};
};

}  // namespace sandfin
