#pragma once

#include "engine/render/mesh_renderer.h"

namespace sandfin {

/// Draws something for the solid meshes that its object and its descendants had when it was
/// enabled, while they are shown.
class MeshEffect : public Renderer {
 public:
  Bounds WorldBounds() const override;
  void OnEnable() override;

 protected:
  std::vector<Ref<MeshRenderer>> ShownMeshes() const;

 private:
  std::vector<Ref<MeshRenderer>> _meshes;
};

}  // namespace sandfin
