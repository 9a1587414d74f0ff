#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

/// Shows while the shark gives up after the clock has run out.
class ScreenOverlayOutOfTime : public ScreenBaseOf<ScreenOverlayOutOfTime> {
 public:
  static void Describe(Type<ScreenOverlayOutOfTime>& type);
};

/// The rules of the endless mode, before its first run.
class ScreenOverlayPindrel : public ScreenBaseOf<ScreenOverlayPindrel> {
 public:
  static void Describe(Type<ScreenOverlayPindrel>& type);

  void OnBtnClose() { TryEndFlow(); }
};

}  // namespace sandfin
