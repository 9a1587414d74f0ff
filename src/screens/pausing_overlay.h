#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

/// Pauses or resumes the level's game. Outside a level it does nothing.
void SetLevelPaused(bool isPaused);

/// A pop-up of both the front end and the levels, under which a level's game stands still.
template <class T>
class PausingOverlay : public ScreenBaseOf<T> {
 protected:
  void OnShowScreen() override {
    ScreenBase::OnShowScreen();
    SetLevelPaused(true);
  }

  void OnExitScreen() override {
    ScreenBase::OnExitScreen();
    SetLevelPaused(false);
  }
};

}  // namespace sandfin
