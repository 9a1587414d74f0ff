#pragma once

#include "game/data/global_defines.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

class Animation;

/// What lies over the minimap: a blip for each target, the stage pips and the zoom button.
class ScreenLayerGameMiniMap : public ScreenBaseOf<ScreenLayerGameMiniMap> {
 public:
  static void Describe(Type<ScreenLayerGameMiniMap>& type);

  /// Targets beyond the number of blips are not shown.
  void AddBlip(Ref<Transform> target);
  void RemoveBlip(Ref<Transform> target);
  void OnBtnZoom();

  /// Draws the eye to the zoom button.
  void Pulse();
  void StopPulse();

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  void OnFrame() override;
  void OnGameStateChanged(eGameState state);
  void PlaceBlips(Vec3 shark);

  float _edgeDist = 200;  ///< How far away a target on the rim is, when the map is not zoomed out.
  Ref<RectTransform> _miniMapBg;
  Ref<SceneObject> _stagePanel;
  std::vector<Ref<RectTransform>> _blips;
  std::vector<Ref<SceneObject>> _stagePips;
  std::vector<Ref<SceneObject>> _stagePipsGreen;
  Ref<Animation> _pulseAnim;

  float _edgeDistSqrd = 0;
  std::vector<Ref<Transform>> _targetTrans;
};

}  // namespace sandfin
