#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

/// Shows one comic on the main flow. The first tap finishes its tweens, and the second closes it.
class ScreenComic : public ScreenBaseOf<ScreenComic> {
 public:
  static void Describe(Type<ScreenComic>& type);

  void ShowComic(Ref<SceneObject> comicTemplate);
  void OnBtnClose();

 private:
  void OnShowScreen() override;
  void OnScreenExitComplete() override;
  void DestroyComic();

  Ref<RectTransform> _comicRoot;
  Ref<SceneObject> _comicSceneObject;
  bool _hasTapped = false;
};

}  // namespace sandfin
