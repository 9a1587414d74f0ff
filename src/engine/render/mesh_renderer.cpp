/*
 * Draws meshes at their transforms, either as they are or bent by bones on the processor. Draw
 * asks the virtual PosedMesh for the geometry, so the skinned renderer changes only that and its
 * bounds, and shares the handling of tint and mirroring. The posed copy is made at most once a
 * frame and reused by later callers in that frame.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/time.h"

namespace sandfin {
namespace {

/// How far a pose may reach beyond the mesh at rest, as a share of its largest side.
constexpr float kPoseMargin = 0.25F;

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh).Field("tint", &MeshRenderer::tint);
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Draw(const Camera&) {
  const Material* material = SharedMaterial().get();
  if (!mesh || !material) return;
  DrawOptions options{.model = GetTransform().LocalToWorld(), .properties = &properties};

  // Declared out here because the options keep a pointer to it until the draw. The tint goes into
  // this copy, so it does not build up in the renderer's own properties from frame to frame. A
  // "_Color" set on the renderer wins over the material's as the colour to multiply.
  PropertyBlock tinted;
  if (tint != kWhite) {
    tinted = properties;
    const PropertyBlock* source = material;
    if (tinted.colors.contains("_Color")) source = &tinted;
    tinted.SetColor("_Color", source->GetColor("_Color") * tint);
    options.properties = &tinted;
  }
  // A mirroring scale turns the triangles over.
  if (material->state.cull != Cull::None && glm::determinant(glm::mat3(options.model)) < 0) {
    // Changes a copy, as other renderers may share the material. A scale of (-1, 1, 1) has
    // determinant -1 and swaps the culled side; (-1, -1, 1) gives +1 and does not.
    options.state = material->state;
    options.state->cull = material->state.cull == Cull::Back ? Cull::Front : Cull::Back;
  }
  Graphics::DrawMesh(*PosedMesh(), *material, options);
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
  type.Base<MeshRenderer>().Field("bones", &SkinnedMeshRenderer::bones);
}

// The palette is indexed by bone and the influences by vertex, so the counts must agree. A mesh
// whose geometry was let go after its upload fails the vertex count, and is drawn at rest.
bool SkinnedMeshRenderer::IsRigged() const {
  return mesh && !bones.empty() && bones.size() == mesh->skin.bindPoses.size() &&
         mesh->skin.influences.size() == mesh->Data().vertices.size() &&
         std::ranges::all_of(bones, [](const Ref<Transform>& bone) { return bool(bone); });
}

// The processor bends these small meshes faster than a software driver would, and every shader
// then works on them as it is.
const Mesh* SkinnedMeshRenderer::PosedMesh() {
  if (!IsRigged()) return mesh.get();
  // The exchange marks this frame as posed while testing the old mark, so bones moved after the
  // first call show in the next frame.
  if (std::exchange(_posedFrame, Time::FrameCount()) == Time::FrameCount()) return _posed.get();

  const Mat4 worldToLocal = glm::inverse(GetTransform().LocalToWorld());
  std::vector<glm::mat4x3> palette;
  for (std::size_t i = 0; i < bones.size(); ++i) {
    // Read from right to left: from the mesh at rest to the bone, to the world by the bone's
    // present place, and back into this transform's space, since Draw applies the model matrix
    // again.
    palette.emplace_back(worldToLocal * bones[i]->LocalToWorld() * mesh->skin.bindPoses[i]);
  }
  if (!_posed) _posed = std::make_shared<Mesh>();
  // Starts from the rest geometry each time, or poses would pile up. Edit also changes the
  // version, which tells users of the mesh to refresh what they made from it.
  Geometry& posed = _posed->Edit() = mesh->Data();
  for (std::size_t i = 0; i < posed.vertices.size(); ++i) {
    const auto& [indices, weights] = mesh->skin.influences[i];
    glm::mat4x3 blend = palette[indices[0]] * weights[0];
    for (int k = 1; k < 4; ++k) {
      if (weights[k] > 0) blend += palette[indices[k]] * weights[k];
    }
    Vertex& vertex = posed.vertices[i];
    vertex.position = blend * Vec4(vertex.position, 1);
    // The 0 leaves out the bones' translation, which must not shift a direction.
    vertex.normal = blend * Vec4(vertex.normal, 0);
  }
  return _posed.get();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  const Bounds atRest = MeshRenderer::WorldBounds();
  const Vec3 size = atRest.Size();
  // A mesh of 1 by 2 by 0.5 at rest gets 0.25 * 2 = 0.5 more on every side. This avoids posing it
  // just to cull it.
  const float margin = kPoseMargin * std::max({size.x, size.y, size.z});
  return {atRest.min - margin, atRest.max + margin};
}

}  // namespace sandfin
