#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

class TemplatePool;

/// The list of the level's objectives, which pauses the game while it shows.
class ScreenLayerObjectives : public ScreenBaseOf<ScreenLayerObjectives> {
 public:
  static void Describe(Type<ScreenLayerObjectives>& type);

  void OnBtnClose();

  /// Makes the next showing hold the time scale at 0, so that only its button ends it.
  bool _pPauseTimeScale = false;

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  void OnScreenExitComplete() override;
  void OnFrame() override;
  void Remove();

  float _autoRemoveTime = 0;  ///< Never, unless above 0.
  Ref<RectTransform> _objectivesRoot;
  Ref<TemplatePool> _templatePool;

  float _removeTimer = 0;
  bool _hasRemoved = false;
};

}  // namespace sandfin
