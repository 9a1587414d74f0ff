#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class Camera;

/// Turns a billboard the same way as the main camera, if there is one.
void FaceLikeCamera(Transform& billboard);

class LookAtCamera : public Component {
  void OnEnable() override { FaceLikeCamera(GetTransform()); }
  void OnFrame() override { FaceLikeCamera(GetTransform()); }
};

/// Draws the screens over the main camera's picture for as long as it lives.
class CameraStackManager : public Component {
  void OnCreate() override;
  void OnDestroy() override;
  void StackUiCamera();

  Ref<Camera> _uiCamera;
  Ref<Camera> _gameCamera;
};

/// Hangs above the shark, and turns the shark's icon on the minimap.
class MiniMapCamera : public Component {
 public:
  static void Describe(Type<MiniMapCamera>& type);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Transform> _playerTracker;
  Ref<Transform> _playerTrans;
};

}  // namespace sandfin
