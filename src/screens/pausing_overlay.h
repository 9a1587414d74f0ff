#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

/// Pauses or resumes the level's game. Outside a level it does nothing.
void SetLevelPaused(bool isPaused);

/// Whether a pausing pop-up other than `screen` is open, under which the game must stay still. One
/// already on its way out does not count: its exit has run, and will not resume the game later.
bool IsAnotherPausingOverlayOpen(const ScreenBase& screen);

/// Marks the pop-ups under which a level's game stands still.
class IPausingOverlay {
 public:
  virtual ~IPausingOverlay() = default;
};

/// A pop-up of both the front end and the levels, under which a level's game stands still. The
/// game goes on only once the last of them has closed, as the shop's upgrades can open over it.
template <class T>
class PausingOverlay : public ScreenBaseOf<T>, public IPausingOverlay {
 protected:
  void OnShowScreen() override {
    ScreenBase::OnShowScreen();
    SetLevelPaused(true);
  }

  void OnExitScreen() override {
    ScreenBase::OnExitScreen();
    if (!IsAnotherPausingOverlayOpen(*this)) SetLevelPaused(false);
  }
};

}  // namespace sandfin
