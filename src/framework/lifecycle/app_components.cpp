/*
 * Sets whether the screen may sleep, and reports whether a `RunFromMain` component has been
 * created in this run.
 */
#include "framework/lifecycle/app_components.h"

#include "engine/platform/window.h"

namespace sandfin {

template <>
std::span<const EnumMember> EnumMembers<SetScreenSleepTimeout::ESleepTimeout>() {
  static const EnumMember members[] = {{-2, "SYSTEM_SETTING"}, {-1, "NEVER_SLEEP"}};
  return members;
}

void SetScreenSleepTimeout::Describe(Type<SetScreenSleepTimeout>& type) {
  type.Field("_sleepTimeout", &SetScreenSleepTimeout::_sleepTimeout);
}

void SetScreenSleepTimeout::OnCreate() {
  Window::KeepAwake(_sleepTimeout == ESleepTimeout::NEVER_SLEEP);
}

bool RunFromMain::_pDidRunFromMain() {
  // Warns at each call while the flag is false, not just once.
  if (!_didRunFromMain) Log::Warning("[RunFromMain] Did not run from Main");
  return _didRunFromMain;
}

}  // namespace sandfin
