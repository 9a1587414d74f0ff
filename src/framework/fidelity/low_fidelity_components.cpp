#include "framework/fidelity/low_fidelity_components.h"

#include "framework/fidelity/fidelity_facade.h"

namespace sandfin {

void DeactivateOnLowFidelity::Describe(Type<DeactivateOnLowFidelity>& type) {
  type.Field("_components", &DeactivateOnLowFidelity::_components);
}

void DeactivateOnLowFidelity::OnCreate() {
  if (!FidelityFacade::_pIsLowFidelity()) return;
  if (_components.empty()) Owner().SetActive(false);
  for (const Ref<Component>& component : _components) {
    if (component) component->SetEnabled(false);
  }
}

void SwapObjectOnLowFidelity::Describe(Type<SwapObjectOnLowFidelity>& type) {
  type.Required("originalGO", &SwapObjectOnLowFidelity::originalGO)
      .Required("lowFiGO", &SwapObjectOnLowFidelity::lowFiGO);
}

void SwapObjectOnLowFidelity::OnCreate() {
  if (!FidelityFacade::_pIsLowFidelity() || !originalGO || !lowFiGO) return;
  originalGO->SetActive(false);
  lowFiGO->SetActive(true);
}

}  // namespace sandfin
