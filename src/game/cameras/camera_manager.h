#pragma once

#include "game/level/level_singleton.h"

namespace sandfin {

class Camera;
class CameraNoise;
class VirtualCamera;

/// Chooses among the level's virtual cameras, shakes the live one and zooms the minimap.
class CameraManager : public LevelSingleton<CameraManager> {
 public:
  enum class eCamera { OPENING_CUTSCENE, FOLLOW, ATTACK };

  static void Describe(Type<CameraManager>& type);

  /// Does nothing in a scene without a camera manager.
  static void SetCameraActive(eCamera camera);

  /// Is ignored while a shake runs. Shakes go on at time scale 0.
  static void ShakeCamera(float intensity, float duration, float frequency);

  static Ref<Camera> _pCamera();
  Ref<Camera> _pMinimapCamera() const { return _minimapCamera; }

  /// Zooms out, holds for a while and zooms back in.
  void ZoomOutMiniMapCamera();

  /// Leaves the view where it is while the shark swims off.
  void OnLevelComplete();

 private:
  void OnCreate() override;
  void OnInitialise() override;
  void OnFrame() override;
  void OnDestroy() override;

  Routine ZoomMinimap();
  Routine ResizeMinimap(float size);

  static inline Ref<CameraNoise> _channelPerlin;
  static inline float _shakeDuration = 0;

  Ref<VirtualCamera> _followCamera;
  Ref<VirtualCamera> _attackCamera;
  Ref<VirtualCamera> _openingCutsceneCamera;
  Ref<Camera> _ignoreFogCamera;
  Ref<Camera> _minimapCamera;

  bool _isZoomingOutMinimapCamera = false;  ///< Until the hold is over.
  Routine _zoom;
};

}  // namespace sandfin
