#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

/// Shows one comic on the main flow. The first tap finishes its tweens, and the second closes it.
class ScreenComic : public ScreenBaseOf<ScreenComic> {
 public:
  static void Describe(Type<ScreenComic>& type);

  /// With `isLeftUp`, a comic that the player closes stays up until the next screen of the flow
  /// takes its place.
  void ShowComic(Ref<SceneObject> comicTemplate, bool isLeftUp = false);
  void OnBtnClose();

  /// Whether the player has closed it, where it is left up.
  bool IsClosed() const { return _isClosed; }

 private:
  void OnShowScreen() override;
  void OnScreenExitComplete() override;
  void DestroyComic();

  Ref<RectTransform> _comicRoot;
  Ref<SceneObject> _comicSceneObject;
  bool _hasTapped = false;
  bool _isLeftUp = false;
  bool _isClosed = false;
};

}  // namespace sandfin
