/*
 * Strews copies of models, with optional dark or coloured spots beneath them, over a finished
 * square of ground. For each rule AddScatter draws random points and rejects those outside the
 * rule's band or its patches; GroundAt then finds the height, and AddCopy adds the mesh to the
 * scenery of its material. It needs the triangles of AddRock in _rock.
 */
#include "engine/terrain/chunk_builder.h"

namespace sandfin {
namespace {

constexpr int kFirstLayer = 100;
constexpr float kPatchSize = 7;
constexpr float kSpotLift = 0.02F;

/// What is this little way into a wall still stands on the sand, and leans on the cliff.
constexpr float kDeepestFooting = 0.6F;

/// The upward part of the normal of the steepest ground that anything stands on.
constexpr float kSteepestGround = 0.85F;

template <class T>
const T& OneOf(const std::vector<T>& list, RandomSequence& random) {
  return list[random.Range(0, static_cast<int>(list.size()))];
}

}  // namespace

void ChunkBuilder::AddScatter(const Scatter& rule, int index) {
  if (rule.models.empty()) return;
  const int layer = kFirstLayer + index + rule.seed % 1000 * 31;
  RandomSequence random = RandomAt(_chunk, layer);
  // Density counts tries per 100 square units, which is exactly one square of 10 by 10. The random
  // part rounds fairly: 2.4 gives 3 tries in about 40% of squares and otherwise 2. A smaller
  // decoration share only ends the loop sooner, so the remaining copies keep their places.
  const int tries =
      FloorToInt(rule.density * _recipe.decoration * kSize * kSize / 100 + random.Value());
  for (int i = 0; i < tries; ++i) {
    const Vec2 point = (Vec2(_chunk) + Vec2{random.Value(), random.Value()}) * kSize;
    const float fromWall = _recipe.field.At(point);
    // The band is measured from the wall, and negative distances lie in the rock.
    if (fromWall < rule.band.x || fromWall > rule.band.y) continue;
    if (Blotches(point, kPatchSize, layer) < rule.clumping) continue;
    if (const std::optional<Vec3> ground = GroundAt(point)) AddCopy(rule, *ground, random);
  }
}

void ChunkBuilder::AddCopy(const Scatter& rule, Vec3 ground, RandomSequence& random) {
  const std::shared_ptr<Model>& model = OneOf(rule.models, random);
  const ModelPart* part = model ? model->FindPart("") : nullptr;
  if (!part) return;
  const float scale = random.Range(rule.scale.x, rule.scale.y);
  const Quat turn = AngleAxis(random.Range(0.F, 360.F), kUp);
  const Color tint = rule.tints.empty() ? kWhite : OneOf(rule.tints, random);
  _scenery[part->material.empty() ? "prop" : part->material].Append(
      part->mesh->Data(), ComposeMatrix(ground, turn, Vec3(scale)), tint.WithAlpha(1));

  if (rule.spot.a == 0) return;
  const Vec3 size = part->mesh->LocalBounds().Size();
  // A quarter of width plus depth is the mean half-width: a model of 2 by 4 gives 1.5 before
  // scaling.
  const float radius = (size.x + size.z) / 4 * scale * rule.spotSize;
  // The rock is uneven, so a spot floats higher there.
  const Vec3 center = ground + kUp * (ground.y > 0 ? 0.25F : kSpotLift);
  _scenery["spot"].AddQuad(center, kRight * radius, kForward * radius, Color32::From(rule.spot));
}

std::optional<Vec3> ChunkBuilder::GroundAt(Vec2 point) const {
  const Vec3 below(point.x, 0, point.y);
  if (_recipe.field.At(point) > -kDeepestFooting) return below;
  // Takes three vertices in a row as one facet, as AddFacet adds them.
  for (std::size_t i = 0; i < _rock.vertices.size(); i += 3) {
    const Vertex* facet = &_rock.vertices[i];
    const auto isInside = [&](int side) {
      const Vec3 from = facet[side].position;
      // The y of this cross product depends on x and z alone, so the test is made in plan,
      // whatever the heights. It holds for the winding that AddRock uses.
      return glm::cross(facet[(side + 1) % 3].position - from, below - from).y >= 0;
    };
    const Vec3 normal = facet->normal;
    if (normal.y < kSteepestGround || !isInside(0) || !isInside(1) || !isInside(2)) continue;
    // Solves the facet's plane for the height above the point. The steepness test before it rules
    // out a division by zero.
    return below + kUp * glm::dot(facet->position - below, normal) / normal.y;
  }
  return std::nullopt;
}

}  // namespace sandfin
