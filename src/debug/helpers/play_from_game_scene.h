#pragma once

#include "ui/screens/screen_loader.h"

namespace sandfin {

/// Supplies a level that was started by itself with what the start scene would have brought up. It
/// does nothing once there is a screen facade.
class PlayFromGameScene : public Component {
 public:
  static void Describe(Type<PlayFromGameScene>& type);

  std::vector<ScreenLoaderInfo> _screensToLoad;

  /// A template of initialisation objects: the profile, the sound, the pools and so on.
  Ref<SceneObject> _services;

 private:
  void OnCreate() override;
};

}  // namespace sandfin
