#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

class ProgressBar;
class Text;

/// The level's place on its map, in which fact cards count too.
class ScreenLayerGameLevel : public ScreenBaseOf<ScreenLayerGameLevel> {
 public:
  static void Describe(Type<ScreenLayerGameLevel>& type);

 private:
  void OnShowScreen() override;

  Ref<Text> _levelNumText;
  Ref<SceneObject> _badge;  ///< Hidden in the tutorial and the endless mode, which are on no map.
};

class ScreenLayerGameHealthBar : public ScreenBaseOf<ScreenLayerGameHealthBar> {
 public:
  static void Describe(Type<ScreenLayerGameHealthBar>& type);

  void UpdateHealthBar(float currentHealth);

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;

  Ref<ProgressBar> _healthBar;
};

/// A picture of the controls, for the first lesson.
class ScreenLayerGameFtueControls : public ScreenBaseOf<ScreenLayerGameFtueControls> {
 public:
  static void Describe(Type<ScreenLayerGameFtueControls>& type);
};

/// A cheer between two stages, which its own clip ends.
class ScreenLayerStageComplete : public ScreenBaseOf<ScreenLayerStageComplete> {
 public:
  static void Describe(Type<ScreenLayerStageComplete>& type);

  void OnTweenComplete() { EndFlow(); }
};

}  // namespace sandfin
