#include "framework/fidelity/low_fidelity_materials.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "framework/fidelity/fidelity_facade.h"

namespace sandfin {

void LowFidelityMaterialLookUp::Row::Describe(Type<Row>& type) {
  type.Field("_normalMaterial", &Row::_normalMaterial).Field("_loFiMaterial", &Row::_loFiMaterial);
}

void LowFidelityMaterialLookUp::Describe(Type<LowFidelityMaterialLookUp>& type) {
  type.Field("_rows", &LowFidelityMaterialLookUp::_rows);
}

void LowFidelityMaterialLookUp::Initialise() {
  for (const auto& [normal, cheaper] : _rows) {
    if (normal) _dict.try_emplace(normal->InstanceId(), cheaper);
  }
}

std::shared_ptr<Material> LowFidelityMaterialLookUp::GetLowFidelityMaterial(
    const std::shared_ptr<Material>& normal) const {
  if (!normal) return nullptr;
  if (_dict.contains(normal->InstanceId())) return _dict.at(normal->InstanceId());
  // An asset that is not the singleton has only its rows.
  const auto row = std::ranges::find(_rows, normal, &Row::_normalMaterial);
  return row != _rows.end() ? row->_loFiMaterial : nullptr;
}

void LowFidelityMaterialSwap::Describe(Type<LowFidelityMaterialSwap>& type) {
  type.Field("_lowFiMaterial", &LowFidelityMaterialSwap::_lowFiMaterial)
      .Field("_specificNormalMaterial", &LowFidelityMaterialSwap::_specificNormalMaterial)
      .Field("_affectChildren", &LowFidelityMaterialSwap::_affectChildren);
}

void LowFidelityMaterialSwap::OnCreate() {
  if (!FidelityFacade::_pIsLowFidelity()) return;
  if (!_affectChildren) return Swap(Owner());
  for (const auto& part : GetComponentsInChildren<Transform>(/*includeInactive=*/true)) {
    Swap(part->Owner());
  }
}

void LowFidelityMaterialSwap::Swap(const SceneObject& object) const {
  const Ref<Renderer> renderer = object.GetComponent<Renderer>();
  const std::shared_ptr<Material> normal = renderer ? renderer->SharedMaterial() : nullptr;
  if (!normal || (_specificNormalMaterial && normal != _specificNormalMaterial)) return;
  const std::shared_ptr<Material> cheaper =
      _lowFiMaterial ? _lowFiMaterial
                     : LowFidelityMaterialLookUp::_pInstance()->GetLowFidelityMaterial(normal);
  if (cheaper) renderer->SetSharedMaterial(cheaper);
}

}  // namespace sandfin
