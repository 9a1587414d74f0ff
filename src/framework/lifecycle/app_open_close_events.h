#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace sandfin {

/// Raises strictly alternating opens and closes, and keeps how long the app was open and closed.
class AppOpenCloseEvents : public Component {
 public:
  /// An event whose subscribers make sure that the component exists.
  struct Notification {
    Subscription Subscribe(auto&&... handler) const {
      EnsureInstance();
      return event.Subscribe(std::forward<decltype(handler)>(handler)...);
    }
    void Unsubscribe(auto subscriber) const { event.Unsubscribe(subscriber); }

    Event<>& event;
  };

  static Notification _pOnAppOpen();
  static Notification _pOnAppClose();

  static bool _pHasHandledAppOpen();
  static bool _pHasHandledAppClose();
  static bool _pHasAppClosedTime();
  static bool _pClosedForPopup() { return false; }

  /// Since the last close, which may have been in an earlier launch.
  static TimeSpan _pAppClosedTimeSpan();

  /// Since the last open.
  static TimeSpan _pAppOpenTimeSpan();

  /// Over all launches.
  static TimeSpan _pTotalAppOpenTimeSpan();

 private:
  static void EnsureInstance();

  void OnCreate() override;
  void OnFirstFrame() override { OnAppResume(); }
  void OnFrame() override;
  void OnAppPause() override;
  void OnAppResume() override;
  void OnAppQuit() override { OnAppPause(); }
  void OnDestroy() override;
};

}  // namespace sandfin
