/*
 * Draws a swollen copy, or hull, of each shown mesh in the outline's colour. Draw takes the mesh
 * as posed now, and rebuilds its hull only when the mesh or its version differs from the one the
 * hull was made from.
 */
#include "engine/render/outline.h"

namespace sandfin {
namespace {

constexpr float kReferenceHeight = 720;
constexpr float kWeldsPerUnit = 1000;

void JoinNormals(Geometry& geometry) {
  const auto placeOf = [](const Vertex& vertex) {
    // Corners are matched on a grid of a thousandth of a unit: x of 0.5 and 0.5004 both give 500
    // and are joined, while 0.5006 gives 501 and is not.
    const Vec3Int place = glm::round(vertex.position * kWeldsPerUnit);
    return std::tuple(place.x, place.y, place.z);
  };
  std::map<std::tuple<int, int, int>, Vec3> sums;
  for (const Vertex& vertex : geometry.vertices) sums[placeOf(vertex)] += vertex.normal;
  for (Vertex& vertex : geometry.vertices) vertex.normal = Normalized(sums[placeOf(vertex)]);
}

}  // namespace

void Outline::Describe(Type<Outline>& type) {
  type.Field("mode", &Outline::mode)
      .Field("color", &Outline::color)
      .Field("width", &Outline::width);
}

void Outline::OnEnable() {
  MeshEffect::OnEnable();
  if (!SharedMaterial()) SetSharedMaterial(Content::Load<Material>("materials/outline.json"));
}

// The last place before transparent things, so solid meshes with lower queues are drawn first.
int Outline::Queue() const { return Material::kTransparentQueue - 1; }

void Outline::Draw(const Camera& camera) {
  if (mode == OutlineMode::Disabled || !SharedMaterial()) return;
  properties.SetColor("_Color", color);
  // Clip space is 2 units high, so a width of 4 gives 8 / 720, about 0.011, and grows with the
  // picture: 8 pixels at a height of 1440. Dividing x by the aspect keeps the rim even.
  const float swell = 2 * width / kReferenceHeight;
  properties.SetVector("_Swell", {swell / camera.Aspect(), swell, 0, 0});

  for (const Ref<MeshRenderer>& renderer : ShownMeshes()) {
    const Mesh* mesh = renderer->PosedMesh();
    Hull& hull = _hulls[renderer.Id()];
    // A still mesh keeps its hull, while a rigged one has a new version for each frame it is posed
    // in.
    if (const std::pair source(mesh->InstanceId(), mesh->Version()); source != hull.source) {
      hull.source = source;
      // A copy, as joined normals would spoil the shading of the mesh itself.
      hull.mesh = std::make_shared<Mesh>(mesh->Data());
      JoinNormals(hull.mesh->Edit());
    }
    Graphics::DrawMesh(
        *hull.mesh, *SharedMaterial(),
        {.model = renderer->GetTransform().LocalToWorld(), .properties = &properties});
  }
}

}  // namespace sandfin
