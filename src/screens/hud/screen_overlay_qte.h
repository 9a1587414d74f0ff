#pragma once

#include "screens/hud/qte_gauge.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

/// The gauge that lets a hooked shark escape. The game goes on beneath it.
class ScreenOverlayQTE : public ScreenBaseOf<ScreenOverlayQTE>, public QteGauge {
 public:
  using eAccuracy = eQteAccuracy;

  static void Describe(Type<ScreenOverlayQTE>& type);

  /// Lets a `QteButton_V2` start.
  bool _pReadyForInput = false;

 private:
  void OnShowScreen() override;
  void OnExitScreen() override;
  void OnFrame() override;

  bool CanLeaveIdle() const override { return _pIsShowing() && !IsExiting(); }
  const char* LowestGradeKey() const override { return "QTE_FAIL"; }
  void OnResult(eAccuracy accuracy, bool wasPressed) override;
  void OnOutroEnded() override { EndFlow(); }
};

}  // namespace sandfin
