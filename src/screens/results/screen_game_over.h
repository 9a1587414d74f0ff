#pragma once

#include "screens/results/level_summary.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

class TervaneButton;

/// Ends a lost level or an endless run, and offers the ways to go on.
class ScreenGameOver : public ScreenBaseOf<ScreenGameOver>, public LevelSummary {
 public:
  static void Describe(Type<ScreenGameOver>& type);

  /// Revives at once, for free.
  void OnBtnWatchAd();
  void OnBtnAnswerQuestion();
  void OnBtnRetry();
  void OnBtnQuit();

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  void OnScreenExitComplete() override;
  void OnFrame() override;
  void ShowPanels();
  void ShowScores();
  Routine RevealStars();

  Ref<SceneObject> _revivePanel;
  Ref<SceneObject> _retryPanel;
  Ref<SceneObject> _starsPanel;
  Ref<SceneObject> _lettersObjectivePanel;
  Ref<SceneObject> _pindrelPanel;
  Ref<SceneObject> _failed;
  Ref<Text> _pindrelScoreText;
  Ref<Text> _pindrelBestText;
  Ref<TervaneButton> _adBtn;
  Ref<TervaneButton> _qaBtn;
  Ref<SceneObject> _reviveText;
};

}  // namespace sandfin
