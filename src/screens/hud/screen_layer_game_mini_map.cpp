/*
 * Keeps the minimap's blips and stage pips in step with the game. Other code adds and removes
 * targets, and each frame while there is a game and a player, the targets are placed around the
 * shark by their distance and the camera's zoom. The pips follow the number of stages and the
 * current stage, and the targets are dropped when the level ends or is quit.
 */
#include "screens/hud/screen_layer_game_mini_map.h"

#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "framework/utility/collection_extensions.h"
#include "game/cameras/camera_manager.h"
#include "game/shark/player.h"
#include "screens/hud/hud_helpers.h"
#include "screens/tutorial/tutorial_overlays.h"

namespace sandfin {
namespace {

/// How many times more of the sea the map shows than it does at rest.
float Zoom() {
  constexpr float kRestingSize = 25;
  // The camera's size over its resting size: at 50 the map shows twice as much sea, so the result
  // is 2 and distances on the map halve. With no camera the map counts as unzoomed.
  const Ref<Camera> camera =
      CameraManager::_pExists() ? CameraManager::_pInstance()->_pMinimapCamera() : nullptr;
  return camera ? camera->orthographicSize / kRestingSize : 1;
}

void ShowPips(const std::vector<Ref<SceneObject>>& pips, std::array<bool, 3> areShown) {
  // Stops at the shorter of the two, so a screen set up with fewer than three pips is fine.
  for (std::size_t i = 0; i < std::min(pips.size(), areShown.size()); ++i) {
    Extensions::SetActiveIfChanged(pips[i], areShown[i]);
  }
}

}  // namespace

void ScreenLayerGameMiniMap::Describe(Type<ScreenLayerGameMiniMap>& type) {
  type.Base<ScreenBase>()
      .Field("_edgeDist", &ScreenLayerGameMiniMap::_edgeDist)
      .Field("_miniMapBg", &ScreenLayerGameMiniMap::_miniMapBg)
      .Field("_stagePanel", &ScreenLayerGameMiniMap::_stagePanel)
      .Field("_blips", &ScreenLayerGameMiniMap::_blips)
      .Field("_stagePips", &ScreenLayerGameMiniMap::_stagePips)
      .Field("_stagePipsGreen", &ScreenLayerGameMiniMap::_stagePipsGreen)
      .Field("_pulseAnim", &ScreenLayerGameMiniMap::_pulseAnim)
      .Handler("OnBtnZoom", &ScreenLayerGameMiniMap::OnBtnZoom);
}

void ScreenLayerGameMiniMap::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  // Squared once here so that the rim test for each blip needs no square root. A change to
  // `_edgeDist` after this point would leave the two out of step.
  _edgeDistSqrd = _edgeDist * _edgeDist;
  GameManager::_OnGameStateChanged.Subscribe(this, &ScreenLayerGameMiniMap::OnGameStateChanged);
}

void ScreenLayerGameMiniMap::OnShowScreen() {
  ScreenBase::OnShowScreen();
  Extensions::SetActiveIfChanged(_stagePanel, Hud::IsCampaign() && !GameManager::_pIsFtueLevel());
  const int stages = Hud::Game() ? Hud::Game()->_pNumStages() : 0;
  // Two stages use the outer pips and leave the middle one hidden, three use them all, and a
  // single stage shows none.
  ShowPips(_stagePips, {stages > 1, stages > 2, stages > 1});
}

void ScreenLayerGameMiniMap::OnGameStateChanged(eGameState state) {
  using enum eGameState;
  if (state == LEVEL_COMPLETE || state == GAME_OVER || state == QUIT) _targetTrans.clear();
  if (state != STAGE_START || !Hud::IsCampaign() || !Hud::Game()) return;

  const int stages = Hud::Game()->_pNumStages();
  // The index counts from 0, the pips from 1.
  const int stage = Hud::Game()->_pCurrentStageIndex() + 1;
  // Green pips must match the layout of the plain ones. In stage 2 of 2 the third pip lights, as
  // the middle one is hidden; in stage 2 of 3 it is the middle one.
  ShowPips(_stagePipsGreen, {stage > 0, stages == 3 && stage > 1,
                             (stages == 3 && stage > 2) || (stages == 2 && stage > 1)});
}

void ScreenLayerGameMiniMap::OnFrame() {
  ScreenBase::OnFrame();
  if (!Hud::Game() || !GameManager::_pPlayer() || !_miniMapBg) return;
  PlaceBlips(GameManager::_pPlayer()->GetTransform().Position());
}

void ScreenLayerGameMiniMap::PlaceBlips(Vec3 shark) {
  const float zoom = Zoom();
  const float radius = _miniMapBg->Size().x / 2;
  for (std::size_t i = 0; i < _blips.size(); ++i) {
    // Blips and targets are paired by index. Blips past the end of the targets get null and are
    // hidden, and removing a target moves the later ones down to other blips.
    const Ref<Transform> target = i < _targetTrans.size() ? _targetTrans[i] : nullptr;
    Extensions::SetActiveIfChanged(_blips[i], static_cast<bool>(target));
    if (!target || !_blips[i]) continue;

    const Vec3 away = (target->Position() - shark) / zoom;
    // The map is seen from above, so world z becomes its vertical axis and height is ignored.
    const Vec2 onMap(away.x, away.z);
    // Inside the rim, distance is scaled by `_edgeDist`; beyond it, the vector is divided by its
    // own length, which pins the blip to the rim in the right direction. With an edge of 200 and
    // no zoom, a target 100 away sits at half the radius, and one 400 away sits on the rim. At
    // zoom 2, that second target counts as 200 away and still just touches it.
    const float divisor = SqrLength(onMap) <= _edgeDistSqrd ? _edgeDist : glm::length(onMap);
    _blips[i]->SetLocalPosition(Vec3(onMap / divisor * radius, 0));
  }
}

void ScreenLayerGameMiniMap::AddBlip(Ref<Transform> target) {
  ListExtensions::SafeAdd(_targetTrans, target);
}

void ScreenLayerGameMiniMap::RemoveBlip(Ref<Transform> target) { std::erase(_targetTrans, target); }

void ScreenLayerGameMiniMap::OnBtnZoom() {
  StopPulse();
  ShowPopupOverlay(ScreenOverlayMiniMapFtue::_pInstance());
  if (CameraManager::_pExists()) CameraManager::_pInstance()->ZoomOutMiniMapCamera();
}

void ScreenLayerGameMiniMap::Pulse() {
  if (_pulseAnim) GameExtensions::RewindAndPlay(_pulseAnim);
}

void ScreenLayerGameMiniMap::StopPulse() { AnimationExtensions::RewindAndStop(_pulseAnim); }

}  // namespace sandfin
