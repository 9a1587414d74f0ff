#include "engine/terrain/terrain.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/quality.h"
#include "engine/terrain/chunk_builder.h"

namespace sandfin {
namespace {

/// Squares farther from the camera than this, along x or z, are not drawn: the water has swallowed
/// them by then.
constexpr float kSight = 90;

/// How far rock and scenery may reach over their square's sides, and how high.
constexpr float kOverhang = 3;
constexpr float kHighestScenery = 9;

constexpr float kWallBottom = -2;
constexpr float kWallTop = 12;
constexpr float kSeabedThickness = 4;

/// After the solid things that stand on it, and before the shadows that fall on it.
constexpr int kQueue = 2200;

/// Squares beyond this many are let go of, those longest out of view first.
constexpr std::size_t kChunksKept = 100;

/// Of the eye from the nearest point of the box.
float DistanceTo(const Bounds& bounds, Vec3 eye) {
  return glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
}

/// How far scenery drawn with the material can be seen: beyond the end of the water's fading it is
/// the water's own colour, over ground of that colour, unless the material fades less (`_Murk`).
float SceneryReach(const Material& material, float fadeEnd) {
  return material.GetFloat("_Murk") < 1 ? kSight : fadeEnd;
}

std::vector<Vec3> WallTriangles(const DistanceField& field) {
  std::vector<Vec3> corners;
  for (const std::vector<Vec2>& outline : field.Outlines()) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec2 a = outline[i];
      const Vec2 b = outline[(i + 1) % outline.size()];
      const Vec3 quad[] = {{a.x, kWallBottom, a.y},
                           {a.x, kWallTop, a.y},
                           {b.x, kWallTop, b.y},
                           {b.x, kWallBottom, b.y}};
      for (const int corner : {0, 1, 2, 0, 2, 3}) corners.push_back(quad[corner]);
    }
  }
  return corners;
}

}  // namespace

void Terrain::Describe(Type<Terrain>& type) {
  type.Field("layout", &Terrain::_layout).Field("look", &Terrain::_look);
}

const DistanceField& Terrain::Field() const { return _field ? *_field : _field.emplace(_layout); }

void Terrain::OnFieldsChanged() {
  _field.reset();
  _chunks.clear();
  _runs.clear();
}

void Terrain::OnCreate() {
  const auto addChild = [&](std::string name) {
    const Ref<SceneObject> child = SceneObject::Create(std::move(name));
    child->GetTransform().SetParent(GetTransform());
    return child;
  };
  const Ref<SceneObject> walls = addChild("Walls");
  walls->tag = "Rock";
  walls->AddComponent<MeshCollider>()->SetTriangles(WallTriangles(Field()));

  const Rect area = Field().Area();
  const Ref<BoxCollider> seabed = addChild("Seabed")->AddComponent<BoxCollider>();
  seabed->SetCenter({area.Center().x, -kSeabedThickness / 2, area.Center().y});
  seabed->SetSize({area.width, kSeabedThickness, area.height});
}

Bounds Terrain::WorldBounds() const { return Everywhere(); }

int Terrain::Queue() const { return kQueue; }

void Terrain::Draw(const Camera& camera) {
  std::vector<const Batch*> batches = BatchesInView(camera);
  std::ranges::sort(batches, {}, [&](const Batch* batch) {
    const float depth = camera.WorldToViewportPoint(batch->mesh->LocalBounds().Center()).z;
    return std::tuple(batch->material->queue, batch->material->InstanceId(), depth);
  });
  for (auto run = batches.begin(); run != batches.end();) {
    const auto end = std::find_if(run, batches.end(), [&](const Batch* batch) {
      return batch->material != (*run)->material;
    });
    DrawRun(camera, {run, end});
    run = end;
  }
  Forget();
}

void Terrain::DrawRun(const Camera& camera, std::span<const Batch* const> batches) {
  const Material& material = *batches.front()->material;
  Run& run = _runs[{camera.InstanceId(), material.InstanceId()}];
  run.lastDrawnFrame = Time::FrameCount();
  std::vector<Place> places;
  for (const Batch* batch : batches) places.push_back(batch->place);
  if (places != run.places) {
    run.places = std::move(places);
    Geometry& joined = run.mesh.Edit();
    joined.Clear();
    for (const Batch* batch : batches) joined.Append(batch->mesh->Data());
  }
  Graphics::DrawMesh(run.mesh, material);
}

/// Lets go of the joined batches that were not drawn in the last frame, and of the squares longest
/// out of view. A square that comes back into view is made anew, just as it was.
void Terrain::Forget() {
  const std::int64_t frame = Time::FrameCount();
  std::erase_if(_runs, [&](const auto& entry) { return entry.second.lastDrawnFrame < frame - 1; });
  if (_chunks.size() <= kChunksKept) return;
  std::vector<std::pair<std::int64_t, Place>> ages;
  for (const auto& [place, chunk] : _chunks) ages.emplace_back(chunk.lastSeenFrame, place);
  std::ranges::nth_element(ages,
                           ages.begin() + static_cast<std::ptrdiff_t>(ages.size() - kChunksKept));
  ages.resize(ages.size() - kChunksKept);
  for (const auto& [age, place] : ages) {
    if (age < frame) _chunks.erase(place);
  }
}

std::vector<const Terrain::Batch*> Terrain::BatchesInView(const Camera& camera) {
  constexpr float kSize = ChunkBuilder::kSize;
  const Frustum frustum(camera.ViewProjection());
  const Vec3 eye = camera.GetTransform().Position();
  const float fadeEnd = Environment::FadeEnd();
  const Vec2Int first = glm::floor((Vec2(eye.x, eye.z) - kSight) / kSize);
  const Vec2Int last = glm::floor((Vec2(eye.x, eye.z) + kSight) / kSize);

  std::vector<const Batch*> batches;
  for (int z = first.y; z <= last.y; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec3 corner = Vec3(x, 0, z) * kSize;
      const Vec3 margin(kOverhang, 0, kOverhang);
      if (!frustum.Touches(
              {corner - margin, corner + margin + Vec3(kSize, kHighestScenery, kSize)}))
        continue;
      Chunk& chunk = ChunkAt({x, z});
      chunk.lastSeenFrame = Time::FrameCount();
      for (const Batch& batch : chunk.batches) {
        const Bounds& bounds = batch.mesh->LocalBounds();
        if (batch.isScenery && DistanceTo(bounds, eye) > SceneryReach(*batch.material, fadeEnd)) {
          continue;
        }
        if (frustum.Touches(bounds)) batches.push_back(&batch);
      }
    }
  }
  return batches;
}

Terrain::Chunk& Terrain::ChunkAt(Vec2Int place) {
  const auto [entry, isNew] = _chunks.try_emplace({place.x, place.y});
  std::vector<Batch>& batches = entry->second.batches;
  if (!isNew) return entry->second;
  const ChunkBuilder::Recipe recipe{Field(), _look, _layout.seed, Light::ToSun(),
                                    Quality::Current().decoration};
  for (auto& [name, geometry, isScenery] : ChunkBuilder::Build(recipe, place)) {
    const auto material = Content::Load<Material>("materials/" + name + ".json");
    if (!material) continue;
    geometry.vertices.shrink_to_fit();
    geometry.indices.shrink_to_fit();
    batches.push_back(
        {material, std::make_shared<Mesh>(std::move(geometry)), entry->first, isScenery});
    batches.back().mesh->SetName("Terrain " + name);
  }
  return entry->second;
}

}  // namespace sandfin
