#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

class CanvasGroup;
class Text;

/// The top row of the front end: the title, and the mollusc counter that rewards fly to.
class ScreenLayerFrontEndHeader : public ScreenBaseOf<ScreenLayerFrontEndHeader> {
 public:
  static void Describe(Type<ScreenLayerFrontEndHeader>& type);

  void _pTitle(const std::string& title);
  void OnBtnMolluscs();

  /// Lifts the counter, so that it can be read above an overlay.
  void HighlightMolluscsPanel(int sortingLayer, int sortingOrder);
  void UnhighlightMolluscsPanel();

  /// Flies a token to the counter from a world position on that canvas.
  void OnMolluscGained(Vec3 fromPos, std::function<void()> onComplete, Ref<Canvas> fromCanvas);
  void OnMolluscsValueChanged(int balance);
  void PulseMolluscPanel();

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  void OnExitScreen() override;
  void OnFrame() override;
  void OnTokenArrived();
  void FadeTitleUnderPopups();

  Ref<Text> _titleText;
  Ref<CanvasGroup> _titleGroup;
  Ref<Text> _molluscsText;
  Ref<RectTransform> _molluscsRect;
  Ref<Canvas> _molluscsCanvas;

  int _molluscsCanvasSortingLayer = 0;
  int _molluscsCanvasSortingOrder = 0;
  Vec3 _molluscRectScale{1};
};

/// A screen with nothing but the header.
class ScreenFrontEnd : public ScreenBaseOf<ScreenFrontEnd> {
 public:
  void OnNewScreensRegistered() override { AddLayer(ScreenLayerFrontEndHeader::_pInstance()); }
};

}  // namespace sandfin
