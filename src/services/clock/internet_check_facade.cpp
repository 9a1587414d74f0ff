/*
 * Tracks whether a network is reachable and since when. Nothing polls here: the state is renewed
 * when it is read or a check is requested, so a change counts from the moment it is noticed.
 */
#include "services/clock/internet_check_facade.h"

#include "engine/online/network.h"
#include "engine/online/online_settings.h"

namespace sandfin {

void InternetCheckFacade::Init() {
  // This is nothing to warn of in a pack that never goes online.
  Log::Message(OnlineSettings::Current()->HasAnyAddress() ? LogType::Warning : LogType::Log,
               "[InternetCheckFacade] Init: No verification plugin! Can only determine network "
               "connectivity, not online status");
  // Forced because `_isOnline` starts as false: a device that starts offline would otherwise show
  // no change and get no start time for its duration.
  RefreshOnlineStatus(true);
}

bool InternetCheckFacade::_pIsOnline() {
  RefreshOnlineStatus(false);
  return _isOnline;
}

void InternetCheckFacade::RequestInternetCheck(const std::function<void()>& onComplete) {
  RefreshOnlineStatus(false);
  if (onComplete) onComplete();
}

void InternetCheckFacade::RefreshOnlineStatus(bool forceChange) {
  const bool isOnline = _pCurrentOnlineStatus();
  if (!forceChange && isOnline == _isOnline) return;
  _isOnline = isOnline;
  _onlineStatusChangedTime = _pNow();
  // Raised last, so a handler that reads the status finds it already updated and does not raise
  // the event again.
  _OnOnlineStatusChanged.Raise();
}

bool InternetCheckFacade::_pCurrentOnlineStatus() { return Network::IsReachable(); }

float InternetCheckFacade::_pCurrentOnlineStatusDuration() {
  if (!_onlineStatusChangedTime) return 0;
  return static_cast<float>((_pNow() - *_onlineStatusChangedTime).TotalSeconds());
}

}  // namespace sandfin
