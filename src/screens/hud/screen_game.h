#pragma once

#include "screens/hud/tokens.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

class Slider;

/// The screen of a stage in play: the clock, the combo bar and a few buttons. The rest of the HUD
/// is its layers.
class ScreenGame : public ScreenBaseOf<ScreenGame> {
 public:
  static void Describe(Type<ScreenGame>& type);

  /// Flies the fish from a place in the world to the album, where it pays a mollusc.
  void OnCollectedPrey(Vec3 fromPos, eFishType preyType);
  void PulseCollectionPanel();

  /// Only a campaign level has objectives to show.
  void ShowObjectives();
  void RemoveObjectives();
  void OnBtnObjectives();
  void OnSwitchControls(bool isLeftControls);

  void OnNewScreensRegistered() override;

 private:
  void OnRegisterScreen() override;
  void OnPrepareShow() override;
  void OnShowScreen() override;
  void OnExitScreen() override;
  void OnFrame() override;
  void ShowClockAndCombo();

  Ref<TemplatePool> _collectionTokenPool;
  Ref<RectTransform> _collectionRect;
  Ref<Text> _levelTimeText;
  Ref<SceneObject> _levelTimePanel;
  Ref<SceneObject> _objectivesBtn;
  Ref<SceneObject> _scoreComboBar;
  Ref<Slider> _scoreComboBarFill;
  Ref<Text> _scoreComboText;
  Ref<RectTransform> _objectiveButtonRect;
  Vec2 _objectiveButtonRightHandPosition{0};
  Vec2 _objectiveButtonLeftHandPosition{0};
  std::vector<Ref<SceneObject>> _elementsToHideFtue;

  TokenSequences _tokenSequences;
  Vec3 _collectionRectScale{1};
};

}  // namespace sandfin
