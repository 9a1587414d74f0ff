#pragma once

#include "framework/legacy_startup/initialisation_object.h"

namespace sandfin {

/// Whether the device is on a network, and for how long that has been so.
class InternetCheckFacade final : public InitialisationObject {
 public:
  /// The load-time hook.
  static void Init();

  static bool _pIsOnline();
  static float _pOnlineDurationSecs() { return _pIsOnline() ? _pCurrentOnlineStatusDuration() : 0; }
  static float _pOfflineDurationSecs() {
    return _pIsOnline() ? 0 : _pCurrentOnlineStatusDuration();
  }
  static void RequestInternetCheck(const std::function<void()>& onComplete = nullptr);

  /// Raised by the read that notices a change.
  static inline Event<> _OnOnlineStatusChanged;

 private:
  static void RefreshOnlineStatus(bool forceChange);
  static bool _pCurrentOnlineStatus();
  static float _pCurrentOnlineStatusDuration();
  static DateTime _pNow() { return DateTime::Now(); }

  void startInitialising() override { _currentState = InitialisationState::FINISHED; }

  static inline bool _isOnline = false;
  static inline std::optional<DateTime> _onlineStatusChangedTime;
};

}  // namespace sandfin
