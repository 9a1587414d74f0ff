#pragma once

#include "engine/render/mesh_effect.h"

namespace sandfin {

/// Lays a soft shadow on the seabed, at y = 0, for each mesh: its blurred shape as seen from above.
/// The shadow fades with the mesh's "_Transparency" and "_BlendAmount".
class BlobShadow : public MeshEffect {
 public:
  static void Describe(Type<BlobShadow>& type);

  Bounds WorldBounds() const override;
  void Draw(const Camera& camera) override;
  int Queue() const override;

  Color color{0.02F, 0.16F, 0.34F, 0.4F};

 private:
  std::map<ObjectId, std::shared_ptr<Texture>> _shapes;  ///< By mesh.
};

}  // namespace sandfin
