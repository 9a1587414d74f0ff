#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

class Text;

/// A lesson's tip.
class ScreenOverlayFtue : public ScreenBaseOf<ScreenOverlayFtue> {
 public:
  static void Describe(Type<ScreenOverlayFtue>& type);

  /// Without a positive `timeout` only the button closes the tip.
  void Configure(const std::string& text, bool isTimedLevel, bool isTopPos, float timeout);
  void OnBtnClose() { TryEndFlow(); }

 private:
  void OnFrame() override;

  Ref<Text> _text;
  Ref<RectTransform> _panelRect;
  Vec2 _panelTopPos{0};
  Vec2 _panelMidPos{0};
  Ref<SceneObject> _timedLevelIcon;

  float _timeoutTimer = 0;
};

/// Explains the minimap.
class ScreenOverlayMiniMapFtue : public ScreenBaseOf<ScreenOverlayMiniMapFtue> {
 public:
  static void Describe(Type<ScreenOverlayMiniMapFtue>& type);

  void OnBtnClose() { TryEndFlow(); }
};

}  // namespace sandfin
