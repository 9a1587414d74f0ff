#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

class Image;
class Slider;
class Text;

/// Covers every scene change. Until the front end has been reached it shows the maker's panel, and
/// from then on a tip, a bar and a way to skip the wait.
class ScreenLoading : public ScreenBaseOf<ScreenLoading> {
 public:
  static void Describe(Type<ScreenLoading>& type);

  void OnBtnSkip();

 private:
  void OnShowScreen() override;
  void OnExitScreen() override;
  void OnFrame() override;
  void ShowNextTip();
  void ResetSkipButton();

  Ref<Text> _tipText;
  Ref<Image> _sharkImg;
  Ref<SceneObject> _tipPanel;
  Ref<SceneObject> _photoPanel;
  Ref<SceneObject> _company;
  Ref<Slider> _loadingBar;  ///< Its parent is the bar's panel.
  Ref<SceneObject> _skipBtn;

  float _loadingDelay = 0;  ///< Seconds that the bar takes to fill.
  float _showSkipBtnTimer = 0;
  bool _hasSkipped = false;
};

}  // namespace sandfin
