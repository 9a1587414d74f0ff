#pragma once

#include "engine/render/mesh_effect.h"

namespace sandfin {

enum class OutlineMode {
  Visible = 1,  ///< Only where nothing is in front.
  Disabled = 5,
};

/// Draws a rim around the meshes of its object and of its descendants. It counts as a renderer of
/// its own object, so that object gets visibility notices even when the meshes are on children.
class Outline : public MeshEffect {
 public:
  static void Describe(Type<Outline>& type);

  void Draw(const Camera& camera) override;
  int Queue() const override;
  void OnEnable() override;

  OutlineMode mode = OutlineMode::Disabled;
  Color color = kWhite;
  float width = 4;  ///< In pixels of a picture 720 high.

 private:
  /// A mesh with its normals joined across hard edges, so that it swells without cracks.
  struct Hull {
    std::shared_ptr<Mesh> mesh;
    std::pair<ObjectId, std::uint32_t> source;
  };

  std::map<ObjectId, Hull> _hulls;  ///< By renderer.
};

}  // namespace sandfin
