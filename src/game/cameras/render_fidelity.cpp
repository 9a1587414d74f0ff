/*
 * Applies the device's fidelity level to rendering: one of two pipeline settings becomes active at
 * start-up, and objects with the disabler switch off as they are created. Both ask the facade once
 * and do not react to later changes.
 */
#include "game/cameras/render_fidelity.h"

#include "engine/render/pipeline.h"
#include "framework/fidelity/fidelity_facade.h"

namespace sandfin {

void GraphicsRendererManager::Describe(Type<GraphicsRendererManager>& type) {
  type.Base<InitializationObject>()
      .Field("_defaultRenderer", &GraphicsRendererManager::_defaultRenderer)
      .Field("_lowRenderer", &GraphicsRendererManager::_lowRenderer);
}

// The choice is made before the function returns, so the empty task has nothing left to wait for.
Task<> GraphicsRendererManager::Initialize() {
  Pipeline::SetActive(FidelityFacade::_pIsLowFidelity() ? _lowRenderer : _defaultRenderer);
  return {};
}

void PostProcessingDisabler::OnCreate() {
  if (FidelityFacade::_pIsLowFidelity()) Owner().SetActive(false);
}

}  // namespace sandfin
