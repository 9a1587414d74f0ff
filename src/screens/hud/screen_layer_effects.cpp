/*
 * Turns a request for a mollusc flight into a pooled token that moves over the canvas. Showing and
 * exiting bracket the flights: the pool is filled when the screen registers, and whatever is still
 * in the air is killed on exit.
 */
#include "screens/hud/screen_layer_effects.h"

#include "engine/render/camera.h"
#include "screens/hud/hud_helpers.h"

namespace sandfin {

void ScreenLayerEffects::Describe(Type<ScreenLayerEffects>& type) {
  type.Base<ScreenBase>().Field("_molluscTokenPool", &ScreenLayerEffects::_molluscTokenPool);
}

void ScreenLayerEffects::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  Hud::FillPool(_molluscTokenPool);
}

void ScreenLayerEffects::OnExitScreen() {
  ScreenBase::OnExitScreen();
  _tokenSequences.KillAll(_molluscTokenPool);
  _mainCamera = nullptr;
}

void ScreenLayerEffects::OnMolluscGained(Vec3 fromPos, Vec3 toPos, bool isFromWorldPos,
                                         std::function<void()> onComplete) {
  // Looked up on the first flight after an exit and then kept, so a later showing does not project
  // with a camera from an earlier one.
  if (!_mainCamera) _mainCamera = Camera::Main();
  const Vec3 from = isFromWorldPos ? TokenSequences::ToCanvas(fromPos, _mainCamera) : fromPos;
  _tokenSequences.Fly(_molluscTokenPool, from, toPos, std::move(onComplete));
}

}  // namespace sandfin
