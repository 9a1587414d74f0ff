#pragma once

#include "engine/render/renderer.h"

namespace sandfin {

/// Draws a mesh at its transform. Without a mesh or a material it draws nothing.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  /// The mesh as it is drawn now, in the transform's space.
  virtual const Mesh* PosedMesh() { return mesh.get(); }

  Bounds WorldBounds() const override;
  void Draw(const Camera& camera) override;

  std::shared_ptr<Mesh> mesh;

  /// Multiplies the material's "_Color"; a clip can drive it.
  Color tint = kWhite;
};

/// Draws a mesh that bones bend.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static void Describe(Type<SkinnedMeshRenderer>& type);

  const Mesh* PosedMesh() override;
  Bounds WorldBounds() const override;

  std::vector<Ref<Transform>> bones;

 private:
  bool IsRigged() const;

  std::shared_ptr<Mesh> _posed;
  std::int64_t _posedFrame = -1;
};

}  // namespace sandfin
