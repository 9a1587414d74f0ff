/*
 * Makes objects react to a team's fog at their own position, and runs a second camera that draws
 * into a texture. The watchers ask `FogHere` each frame: one switches its drawing components on
 * and off, another raises events when the fog crosses its threshold.
 */
#include "game/fog/add_ons.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/render/renderer.h"
#include "game/fog/manager.h"
#include "game/fog/utils.h"

namespace sandfin::FoW {

void FogOfWarWatcher::Describe(Type<FogOfWarWatcher>& type) {
  type.Field("team", &FogOfWarWatcher::team)
      .Field("visibilityType", &FogOfWarWatcher::visibilityType)
      .Field("minFogStrength", &FogOfWarWatcher::minFogStrength);
}

// An empty result means that the team has no manager, which keeps that case apart from a fog value
// of 0.
std::optional<FogValue> FogOfWarWatcher::FogHere() const {
  const Ref<FogOfWarManager> manager = FogOfWarManager::GetTeam(team);
  if (!manager) return std::nullopt;
  return manager->GetFogValue(visibilityType, GetTransform().Position());
}

void FogOfWarHideInFog::OnFirstFrame() {
  _renderer = GetComponent<Renderer>();
  _graphic = GetComponent<Graphic>();
  _canvas = GetComponent<Canvas>();
}

void FogOfWarHideInFog::OnFrame() {
  const std::optional<FogValue> fog = FogHere();
  if (!fog) return Log::Warning("There is no Fog Of War team for team #{}", team);
  for (const Ref<Component>& part : {_renderer, _graphic, _canvas}) {
    // The strength is scaled by `kFogged` to compare with a fog value: at 0.5 the parts show while
    // the fog is below half of `kFogged`, and hide from exactly half upwards.
    if (part) part->SetEnabled(*fog < minFogStrength * kFogged);
  }
}

void FogOfWarEvents::Describe(Type<FogOfWarEvents>& type) {
  type.Base<FogOfWarWatcher>()
      .Field("onFogEnter", &FogOfWarEvents::onFogEnter)
      .Field("onFogExit", &FogOfWarEvents::onFogExit);
}

void FogOfWarEvents::OnFrame() {
  const std::optional<FogValue> fog = FogHere();
  // Returns while the object is still on the same side of the threshold, so one crossing raises
  // one event. Without a manager the last state is kept.
  if (!fog || (FogOfWarUtils::ToFogValue(minFogStrength) < *fog) == _isInFog) return;
  _isInFog = !_isInFog;
  (_isInFog ? onFogEnter : onFogExit).Raise();
}

void FogOfWarClearFog::Describe(Type<FogOfWarClearFog>& type) {
  type.Field("targetCamera", &FogOfWarClearFog::targetCamera);
}

void FogOfWarClearFog::OnCreate() { _fogCamera = GetComponent<Camera>(); }

void FogOfWarClearFog::OnLateFrame() {
  if (!targetCamera) return;
  targetCamera->SetEnabled(true);
  if (!_renderTexture) _renderTexture = std::make_shared<RenderTexture>();
  // Done each frame, so that the texture follows a change in the camera's pixel size.
  _renderTexture->Resize(_fogCamera->PixelSize());
  targetCamera->targetTexture = _renderTexture;
}

void FogOfWarClearFog::OnDisable() {
  if (!targetCamera) return;
  // Another texture that was assigned in the meantime is left in place.
  if (targetCamera->targetTexture == _renderTexture) targetCamera->targetTexture = nullptr;
  targetCamera->SetEnabled(false);
}

}  // namespace sandfin::FoW
