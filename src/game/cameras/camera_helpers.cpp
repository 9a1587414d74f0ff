/*
 * Holds small camera behaviours that read the main camera or the shark and write to transforms and
 * render settings. The UI camera is stacked on the game camera at creation, or once the game
 * manager reports that it is initialised, and is released on destruction. The minimap camera looks
 * up the shark once and then follows it each frame.
 */
#include "game/cameras/camera_helpers.h"

#include "engine/render/camera.h"
#include "framework/utility/collection_extensions.h"
#include "game/flow/menus.h"
#include "game/level/game_manager.h"
#include "game/shark/player.h"

namespace sandfin {

// Copies the camera's rotation instead of aiming at its position, so billboards across the screen
// stay parallel to each other.
void FaceLikeCamera(Transform& billboard) {
  if (const Ref<Camera> camera = Camera::Main()) {
    billboard.SetRotation(camera->GetTransform().Rotation());
  }
}

void CameraStackManager::OnCreate() {
  StackUiCamera();
  // A level that is started by itself has no screens until it sets itself up.
  if (!_uiCamera) GameManager::_OnInitialised.Subscribe(this, &CameraStackManager::StackUiCamera);
}

void CameraStackManager::StackUiCamera() {
  // Both cameras must exist before either is stored, so the two members are set together or not at
  // all, and `OnCreate` can tell from `_uiCamera` whether to wait.
  if (!Camera::Main() || !Menus::UiCamera()) return;
  _gameCamera = Camera::Main();
  _uiCamera = Menus::UiCamera();
  _uiCamera->renderType = CameraRenderType::Overlay;
  _gameCamera->renderType = CameraRenderType::Base;
  ListExtensions::SafeAdd(_gameCamera->stack, _uiCamera);
}

void CameraStackManager::OnDestroy() {
  // The UI camera can outlive this component, so it goes back to drawing as a base camera once
  // nothing stacks it.
  if (_uiCamera) _uiCamera->renderType = CameraRenderType::Base;
  if (_gameCamera) std::erase(_gameCamera->stack, _uiCamera);
}

void MiniMapCamera::Describe(Type<MiniMapCamera>& type) {
  type.Field("_playerTracker", &MiniMapCamera::_playerTracker);
}

void MiniMapCamera::OnCreate() {
  if (const Ref<Player> shark = FindFirst<Player>()) _playerTrans = shark->GetTransform();
}

void MiniMapCamera::OnFrame() {
  constexpr float kHeight = 20;
  if (!_playerTrans) return;
  // Only the position follows, so the map does not turn with the shark. A shark at height 2 puts
  // the camera at height 22.
  GetTransform().SetPosition(_playerTrans->Position() + kUp * kHeight);
  if (_playerTracker) _playerTracker->SetRotation(LookRotation(_playerTrans->Forward()));
}

}  // namespace sandfin
