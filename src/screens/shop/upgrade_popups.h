#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

class Text;

/// Says what an upgrade does.
class ScreenOverlayUpgradeInfo : public ScreenBaseOf<ScreenOverlayUpgradeInfo> {
 public:
  static void Describe(Type<ScreenOverlayUpgradeInfo>& type);

  void SetTextAndShow(const std::string& text);
  void OnBtnClose() { TryEndFlow(); }

 private:
  Ref<Text> _infoText;
};

/// Announces that a boost now breaks walls.
class ScreenOverlayEnhancedSpeedBoost : public ScreenBaseOf<ScreenOverlayEnhancedSpeedBoost> {
 public:
  static void Describe(Type<ScreenOverlayEnhancedSpeedBoost>& type);

  void OnBtnClose() { TryEndFlow(); }
};

}  // namespace sandfin
