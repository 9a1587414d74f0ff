#pragma once

#include "engine/canvas/scroll_rect.h"
#include "ui/layout/tervane_grid_layout_group.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

class ProjectGridLayoutGroup : public TervaneGridLayoutGroup {};

/// A scroll view whose vertical handle stays as small as it can be, whatever the content's size.
class ProjectScrollRect : public ScrollRect {
 private:
  void UpdateScrollbars() override;
};

/// A switch with two faces. Its owner decides what a press does.
class ProjectToggle : public Component {
 public:
  static void Describe(Type<ProjectToggle>& type);

  void Setup(bool isOn);
  void OnPressed();

  std::function<void()> _OnPressed;

 private:
  Ref<SceneObject> _toggleOn;
  Ref<SceneObject> _toggleOff;
};

// These only mark their objects.
class SettingsButton : public Component {};
class ScreenOverlayLetterReminder : public ScreenBaseOf<ScreenOverlayLetterReminder> {};

}  // namespace sandfin
