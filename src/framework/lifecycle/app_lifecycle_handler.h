#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace sandfin {

/// Turns the engine's notices into events for services that own no scene object.
namespace AppLifecycleHandler {

inline Event<> OnAppPaused;
inline Event<> OnAppResumed;

/// Also raised after every pause, since an app in the background may be ended without notice.
inline Event<> OnAppQuit;

/// Receives the notices. A second one destroys its object.
class AppLifecycleHandler : public Component {
 private:
  void OnCreate() override;
  void OnAppPause() override;
  void OnAppResume() override;
  void OnAppQuit() override;
};

void AutoInitialize();

}  // namespace AppLifecycleHandler
}  // namespace sandfin
