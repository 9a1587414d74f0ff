/*
 * Steers the level's cameras on behalf of the rest of the game. Once the level is initialised the
 * virtual cameras are aimed at the shark, and from then on `SetCameraActive` selects among them by
 * priority. Shake state is static and is counted down by `OnFrame`, while the minimap zoom runs as
 * a routine owned by the instance.
 */
#include "game/cameras/camera_manager.h"

#include "engine/camera_rig/camera_rig.h"
#include "engine/camera_rig/virtual_camera.h"
#include "engine/render/camera.h"
#include "game/shark/player.h"

namespace sandfin {
namespace {

constexpr float kMinimapNearSize = 25;
constexpr float kMinimapFarSize = 60;
// Orthographic size per second: going from 25 to 60 takes 35 / 40 = 0.875 seconds.
constexpr float kMinimapZoomSpeed = 40;
constexpr float kMinimapHoldSeconds = 3;

void Aim(Ref<VirtualCamera> camera, Ref<Transform> target) {
  if (camera) camera->follow = camera->lookAt = target;
}

}  // namespace

void CameraManager::Describe(Type<CameraManager>& type) {
  type.Base<TervaneComponentSingleton>()
      .Field("_followCamera", &CameraManager::_followCamera)
      .Field("_attackCamera", &CameraManager::_attackCamera)
      .Field("_openingCutsceneCamera", &CameraManager::_openingCutsceneCamera)
      .Field("_ignoreFogCamera", &CameraManager::_ignoreFogCamera)
      .Field("_minimapCamera", &CameraManager::_minimapCamera);
}

Ref<Camera> CameraManager::_pCamera() { return Camera::Main(); }

void CameraManager::OnCreate() {
  LevelSingleton::OnCreate();
  // The field of view is copied once, so a later change to the main camera's does not carry over.
  if (_ignoreFogCamera && _pCamera()) _ignoreFogCamera->fieldOfView = _pCamera()->fieldOfView;
}

void CameraManager::OnInitialise() {
  const Ref<Player> shark = FindFirst<Player>();
  if (!shark) return;
  Aim(_followCamera, shark->_pCameraTarget());
  Aim(_attackCamera, shark->GetTransform());
  Aim(_openingCutsceneCamera, shark->GetTransform());
}

// The shake state is static and outlives the level. Without this reset, time left over from a
// shake would make `ShakeCamera` ignore calls in the next level, and the noise reference would
// still name the old camera's component.
void CameraManager::OnDestroy() {
  LevelSingleton::OnDestroy();
  _channelPerlin = nullptr;
  _shakeDuration = 0;
}

void CameraManager::SetCameraActive(eCamera camera) {
  if (!_pExists()) return;
  // The chosen role gets priority 1 and the others 0, so no two roles tie for the top. A camera
  // that is not assigned is skipped.
  const auto rank = [camera](Ref<VirtualCamera> candidate, eCamera role) {
    if (candidate) candidate->priority = role == camera ? 1 : 0;
  };
  rank(_pInstance()->_openingCutsceneCamera, eCamera::OPENING_CUTSCENE);
  rank(_pInstance()->_followCamera, eCamera::FOLLOW);
  rank(_pInstance()->_attackCamera, eCamera::ATTACK);
}

void CameraManager::OnLevelComplete() { Aim(_followCamera, nullptr); }

// The noise belongs to whichever virtual camera is live at the start, and stays the target even if
// another camera takes over during the shake. `_shakeDuration` is set last, so a call that finds
// no rig or noise does not block later ones.
void CameraManager::ShakeCamera(float intensity, float duration, float frequency) {
  if (_shakeDuration > 0 || !_pCamera()) return;
  const Ref<CameraRig> rig = _pCamera()->GetComponent<CameraRig>();
  if (!rig || !rig->LiveCamera()) return;
  _channelPerlin = rig->LiveCamera()->GetComponent<CameraNoise>();
  if (!_channelPerlin) return;
  _channelPerlin->amplitudeGain = intensity;
  _channelPerlin->frequencyGain = frequency;
  _shakeDuration = duration;
}

void CameraManager::OnFrame() {
  if (!_channelPerlin || _shakeDuration <= 0) return;
  _shakeDuration -= Time::Delta(Clock::Unscaled);
  // The frame that uses up the time also silences the noise; later frames return early.
  if (_shakeDuration <= 0) _channelPerlin->amplitudeGain = 0;
}

void CameraManager::ZoomOutMiniMapCamera() {
  if (_isZoomingOutMinimapCamera || !_minimapCamera) return;
  // A call during the zoom back in gets this far, since the flag is already down. The old routine
  // must stop first, or two routines would pull the size in opposite directions. The new one
  // starts from the current size.
  _zoom.Stop();
  _zoom = ZoomMinimap();
}

Routine CameraManager::ZoomMinimap() {
  _isZoomingOutMinimapCamera = true;
  // A map that already shows more than the far size keeps its size instead of shrinking to 60.
  co_await ResizeMinimap(std::max(_minimapCamera->orthographicSize, kMinimapFarSize));
  co_await Delay(kMinimapHoldSeconds);
  _isZoomingOutMinimapCamera = false;
  co_await ResizeMinimap(kMinimapNearSize);
}

Routine CameraManager::ResizeMinimap(float size) {
  // The exact comparison ends the loop because `MoveTowards` lands on the target instead of
  // stepping past it.
  while (_minimapCamera->orthographicSize != size) {
    _minimapCamera->orthographicSize =
        MoveTowards(_minimapCamera->orthographicSize, size, kMinimapZoomSpeed * Time::Delta());
    co_await NextFrame();
  }
}

}  // namespace sandfin
