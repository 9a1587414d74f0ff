/*
 * Builds one square of terrain: a flat sheet of sand, faceted rock that rises in two steps, and
 * the scatter on both. Shapes and colours come from the distance field and from noise over world
 * positions, and a lattice corner seeds its own random numbers, so neighbouring squares work out
 * the same border. Rock has to exist before scatter, because GroundAt searches its triangles. The
 * parts are gathered by material and handed over as batches.
 */
#include "engine/terrain/chunk_builder.h"

namespace sandfin {
namespace {

constexpr float kHalfCell = ChunkBuilder::kCellSize / 2;

/// The foot of the rock is buried a little, so that the sand meets it without a gap.
constexpr float kFootDepth = 0.15F;
// How far behind its foot the top of a step stands. CragAt varies it by 0.6 to 1.4, which gives
// 0.45 to 1.05 units.
constexpr float kCliffLean = 0.75F;
// The height of the upper step as a share of the lower: with a rise of 4 the plateau lies near 4 *
// 1.7 = 6.8.
constexpr float kUpperStepShare = 0.7F;

// The values enter the noise offsets and the random seeds, so a new entry anywhere but at the end
// changes existing terrain.
enum Layer { kSandPatches, kRippleDepth, kRippleBend, kLedgeWidth, kHeight, kGrowth, kJitter };

Vec2 Level(Vec3 point) { return {point.x, point.z}; }

}  // namespace

std::vector<ChunkBuilder::Batch> ChunkBuilder::Build(const Recipe& recipe, Vec2Int chunk) {
  ChunkBuilder builder(recipe, chunk);
  builder.AddSand();
  builder.AddRock();
  for (int i = 0; i < recipe.look.scatter.size(); ++i)
    builder.AddScatter(recipe.look.scatter[i], i);
  // The rock is moved out only now, since the scatter above still looks for its ground in _rock.
  builder._ground["prop"] = std::move(builder._rock);

  std::vector<Batch> batches;
  const auto take = [&](Batches& parts, bool isScenery) {
    for (auto& [material, geometry] : parts) {
      // Sand deep inside rock has vertices but no indices, and such a part makes no batch.
      if (!geometry.indices.empty()) batches.push_back({material, std::move(geometry), isScenery});
    }
  };
  take(builder._ground, false);
  take(builder._scenery, true);
  return batches;
}

float ChunkBuilder::Blotches(Vec2 point, float size, int layer) const {
  const Vec2 place = point / size + Vec2(layer * 13.7F, _recipe.seed % 1000 * 5.3F);
  // Stretches the middle of the noise: 0.25 and below gives 0, 0.75 and above gives 1, so there
  // are flat areas at both ends.
  return Clamp01(2 * GradientNoise(place.x, place.y) - 0.5F);
}

RandomSequence ChunkBuilder::RandomAt(Vec2Int place, int layer) const {
  std::uint64_t seed = _recipe.seed;
  // Mixing between the parts makes their order count, so that swapping x and z leads to another
  // seed. Overflow wraps, as the seed is unsigned.
  for (const int part : {place.x, place.y, layer})
    seed = (seed ^ seed >> 29) * 0x2545F4914F6CDD1D + part;
  return RandomSequence(seed);
}

void ChunkBuilder::AddSand() {
  Geometry& sand = _ground["sand"];
  const auto placeOf = [&](int x, int z) {
    return Vec2(_chunk * kCells + Vec2Int(x, z)) * kCellSize;
  };
  for (int z = 0; z <= kCells; ++z) {
    for (int x = 0; x <= kCells; ++x) {
      const auto here = static_cast<std::uint32_t>(sand.vertices.size());
      sand.vertices.push_back(SandAt(placeOf(x, z)));
      // The last row and column only supply vertices to the cells before them.
      if (x == kCells || z == kCells) continue;
      // Leaves out cells whose middle is over 1.3 * 1.25 = 1.625 units inside the rock. Their
      // nearest corner, 0.88 from the middle, is then still about 0.74 inside, hidden by the rock.
      if (_recipe.field.At(placeOf(x, z) + kHalfCell) < -1.3F * kCellSize) continue;
      // A row has kCells + 1 vertices, so 0, 9, 10 and 1 are the corners of the cell. Vertices are
      // added even for skipped cells, or these offsets would fail.
      for (const int corner : {0, kCells + 1, kCells + 2, 0, kCells + 2, 1}) {
        sand.indices.push_back(here + corner);
      }
    }
  }
}

// The sand's shader takes the colour at half strength, the ripples' depth in its alpha, and a shift
// of the ripples as its texture coordinate.
Vertex ChunkBuilder::SandAt(Vec2 point) const {
  const TerrainLook& look = _recipe.look;
  const float fromWall = _recipe.field.At(point);
  // Looks towards the sun as far as a cliff of this height throws its shadow. The floor of 0.3
  // keeps a low sun from stretching that without end.
  const Vec2 shadowReach =
      Level(_recipe.toSun) / std::max(_recipe.toSun.y, 0.3F) * look.cliffHeight;
  const float shadow = InverseLerp(1.2F, -1, _recipe.field.At(point + shadowReach));
  const float nook = InverseLerp(4.5F, -0.5F, fromWall);

  Color color = Lerp(kWhite, look.sandPatch, Blotches(point, 8, kSandPatches));
  color = color * Lerp(kWhite, look.sandShade, 0.6F * shadow + 0.6F * nook * nook);
  const float ripples = Lerp(0.3F, 1, Blotches(point, 11, kRippleDepth));
  return {{point.x, 0, point.y},
          {0, 2.5F * Blotches(point, 13, kRippleBend)},
          Color32::From((color * 0.5F).WithAlpha(ripples))};
}

void ChunkBuilder::AddRock() {
  Crag crags[kCells + 1][kCells + 1];
  for (int z = 0; z <= kCells; ++z) {
    // Corners are numbered across the whole world, so the square next door computes the same crags
    // along the shared edge.
    for (int x = 0; x <= kCells; ++x) crags[z][x] = CragAt(_chunk * kCells + Vec2Int(x, z));
  }
  for (int z = 0; z < kCells; ++z) {
    for (int x = 0; x < kCells; ++x) {
      Crag ring[] = {crags[z][x], crags[z + 1][x], crags[z + 1][x + 1], crags[z][x + 1]};
      // Cutting along the more level diagonal keeps the edges of the cliffs crisp.
      const auto drop = [&](int i) {
        return std::abs(ring[i].position.y - ring[i + 2].position.y);
      };
      // The facets share the edge from ring[0] to ring[2]. Rotating by one makes the other
      // diagonal the shared one and keeps the winding, which the normals and GroundAt depend on.
      if (drop(1) < drop(0)) std::ranges::rotate(ring, ring + 1);
      AddFacet(ring[0], ring[1], ring[2]);
      AddFacet(ring[0], ring[2], ring[3]);
    }
  }
}

// The rock rises in two steps. Corners of the lattice that are near the foot or the lip of a step
// slide onto it, which turns a staircase of cells into a cliff that follows the wall.
ChunkBuilder::Crag ChunkBuilder::CragAt(Vec2Int corner) const {
  RandomSequence random = RandomAt(corner, kJitter);
  Vec2 point = (Vec2(corner) + 0.33F * random.InsideUnitCircle()) * kCellSize;
  const float depth = -_recipe.field.At(point);
  const float upperFoot = Lerp(2.4F, 6.5F, Blotches(point, 7, kLedgeWidth));
  const float rise = _recipe.look.cliffHeight * Lerp(0.7F, 1.25F, Blotches(point, 4.5F, kHeight));

  const bool isUpper = depth > upperFoot - kHalfCell;
  const float pastFoot = depth - (isUpper ? upperFoot : 0);
  const bool isOnStep = pastFoot > kHalfCell;
  // Only corners near a foot slide. At depth 0.5 a corner is not on the step, so it moves 0.65
  // towards the water and ends 0.15 outside the wall. At depth 1 it is on the ledge, and with a
  // random factor of 1 moves 0.25, to 0.75 behind the wall.
  if (pastFoot > -kHalfCell && pastFoot < 3 * kHalfCell) {
    const float wanted = isOnStep ? kCliffLean * random.Range(0.6F, 1.4F) : -kFootDepth;
    point += _recipe.field.Away(point) * (pastFoot - wanted) * (isUpper ? 0.8F : 1);
  }

  const float tier = (isUpper ? 1 : 0) + (isOnStep ? 1 : 0);
  if (tier == 0) return {{point.x, -kFootDepth, point.y}, tier};
  const float height = rise * (1 + kUpperStepShare * (tier - 1)) + random.Range(-0.28F, 0.28F);
  return {{point.x, height, point.y}, tier};
}

void ChunkBuilder::AddFacet(const Crag& a, const Crag& b, const Crag& c) {
  const float lowest = std::min({a.tier, b.tier, c.tier});
  const float highest = std::max({a.tier, b.tier, c.tier});
  // A facet with all corners on the seabed lies beneath the sand and is left out.
  if (highest == 0) return;

  const TerrainLook& look = _recipe.look;
  const Vec3 normal = Normalized(glm::cross(b.position - a.position, c.position - a.position));
  const Vec2 middle = Level(a.position + b.position + c.position) / 3.F;
  const float shade = RandomAt(middle * 8.F, kJitter).Range(0.95F, 1.05F);
  const float growth = Blotches(middle, 5, kGrowth);
  const Color top = lowest == 1 ? Lerp(look.ledge, look.cliffFoot, 0.25F * growth)
                                : Lerp(look.plateau, look.plateauPatch, growth);
  const auto vertexAt = [&](const Crag& crag) {
    // A facet across tiers is a cliff, shaded from its lowest corners upwards; one within a single
    // tier takes the colour of level ground.
    const Color cliff = crag.tier == lowest ? look.cliffFoot : look.cliffTop;
    const Color color = lowest == highest ? top : cliff;
    return Vertex{crag.position, {}, Color32::From((color * shade).WithAlpha(1)), normal};
  };
  _rock.AddTriangle(vertexAt(a), vertexAt(b), vertexAt(c));
}

}  // namespace sandfin
