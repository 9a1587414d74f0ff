#pragma once

#include "ui/buttons/button_guide.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

class TervaneButton;
class Text;

/// The HUD's mollusc counter, which is also the button for upgrades.
class ScreenLayerGameMolluscs : public ScreenBaseOf<ScreenLayerGameMolluscs> {
 public:
  static void Describe(Type<ScreenLayerGameMolluscs>& type);

  /// Flies a token from a place in the world, and credits the pickup when it lands.
  void OnMolluscGained(Vec3 fromPos);
  void UpdateMolluscAmountText();
  void PulseMolluscPanel();
  void OnBtnUpgrade();

  /// Lifts the counter above an overlay, until `UnhighlightPanel`.
  void HighlightPanel(int layerId, int sortOrder);
  void UnhighlightPanel() { HighlightPanel(_canvasSortingLayer, _canvasSortingOrder); }

  /// Points at the button and switches all others off, until `TervaneButton::RestoreAll`.
  void OnFtueStart() { _guide.Start(_btn, _ftueHand); }
  void OnFtueEnd() { _guide.Stop(_ftueHand); }

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  void OnExitScreen() override;

  Ref<Text> _molluscsText;
  Ref<RectTransform> _molluscRect;
  Ref<SceneObject> _molluscsPanel;
  Ref<CanvasGroup> _canvasGroup;
  Ref<TervaneButton> _btn;
  Ref<SceneObject> _ftueHand;

  Vec3 _molluscRectScale{1};
  int _canvasSortingLayer = 0;
  int _canvasSortingOrder = 0;
  ButtonGuide _guide;
};

}  // namespace sandfin
