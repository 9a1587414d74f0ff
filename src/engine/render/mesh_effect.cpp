/*
 * Gathers the mesh renderers of the object and its descendants once, on enabling, then filters
 * that list afresh on each call, so hiding a mesh counts at once while a child added later waits
 * for the next enabling.
 */
#include "engine/render/mesh_effect.h"

namespace sandfin {

void MeshEffect::OnEnable() {
  Renderer::OnEnable();
  _meshes = GetComponentsInChildren<MeshRenderer>(/*includeInactive=*/true);
}

std::vector<Ref<MeshRenderer>> MeshEffect::ShownMeshes() const {
  std::vector<Ref<MeshRenderer>> shown;
  std::ranges::copy_if(_meshes, std::back_inserter(shown), [](const Ref<MeshRenderer>& renderer) {
    return renderer && renderer->IsActiveAndEnabled() && renderer->mesh &&
           renderer->Queue() < Material::kTransparentQueue;
  });
  return shown;
}

Bounds MeshEffect::WorldBounds() const {
  // With nothing shown, the bounds are the object's own position alone.
  Bounds all{GetTransform().Position(), GetTransform().Position()};
  for (const Ref<MeshRenderer>& renderer : ShownMeshes()) {
    const Bounds bounds = renderer->WorldBounds();
    all.Include(bounds.min);
    all.Include(bounds.max);
  }
  return all;
}

}  // namespace sandfin
