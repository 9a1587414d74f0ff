#pragma once

#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"

namespace sandfin {

class KeepAcrossScenes : public Component {
  void OnCreate() override { Owner().KeepAcrossScenes(); }
};

/// On creation, decides whether the device's screen may go to sleep.
class SetScreenSleepTimeout : public Component {
 public:
  enum class ESleepTimeout { NEVER_SLEEP = -1, SYSTEM_SETTING = -2 };

  static void Describe(Type<SetScreenSleepTimeout>& type);

 private:
  void OnCreate() override;

  ESleepTimeout _sleepTimeout = ESleepTimeout::SYSTEM_SETTING;
};

/// Listed by hand, since -2 lies below the values that are searched.
template <>
std::span<const EnumMember> EnumMembers<SetScreenSleepTimeout::ESleepTimeout>();

/// Marks the scene that a run is meant to begin with.
class RunFromMain : public Component {
 public:
  /// Warns when it is false.
  static bool _pDidRunFromMain();

 private:
  void OnCreate() override { _didRunFromMain = true; }

  static inline bool _didRunFromMain = false;
};

namespace AppVersionFacade {

inline std::string _pAppVersionString() { return Application::Version(); }

}  // namespace AppVersionFacade

namespace NativeShareFacade {

/// This platform has no share sheet to set up.
inline void Init() {}

}  // namespace NativeShareFacade
}  // namespace sandfin
