/*
 * Decides which cells of a map a revealer's shape clears, and how strongly; lower values are
 * clearer and `kFogged` is full fog. `FogOfWarDrawInfo` first places the shape on the map, with
 * its centre, eye cell and bounds. Each kind of shape then tests a cell against its own outline,
 * and after that against the sight rays and visible cells they all share. `GetVisibility` works
 * out the placement for a single cell, while `ValueAt` takes one that is ready, so that many cells
 * can share it.
 */
#include "game/fog/shape.h"

#include "engine/render/texture.h"
#include "game/fog/utils.h"

namespace sandfin::FoW {

using namespace FogOfWarConversion;
using FogOfWarUtils::ClockwiseAngle;
using FogOfWarUtils::kPlaneUp;
using FogOfWarUtils::ToFogValue;
using FogOfWarUtils::ToInt;

namespace {

/// Keeps the sums on cells that lie absurdly far outside the map from overflowing.
constexpr int kFarthestCell = 1 << 29;

Vec2Int CellOf(Vec2 fogPoint) { return glm::clamp(ToInt(fogPoint), -kFarthestCell, kFarthestCell); }

// Turns counterclockwise for a positive sine, so callers pass the negated sine to turn clockwise.
// With a facing of 90, (0, 1) becomes (1, 0).
Vec2 Turn(Vec2 v, float sin, float cos) { return {v.x * cos - v.y * sin, v.y * cos + v.x * sin}; }

}  // namespace

FogOfWarDrawInfo::FogOfWarDrawInfo(const FogOfWarMap& map, const FogOfWarShape& shape)
    : cellRadius(std::nearbyint(shape.radius * map.pixelSize)), fogForward(shape.foward) {
  const float facing = ClockwiseAngle(kPlaneUp, fogForward) * kDegToRad;
  // Other shapes keep a sine of 0 and a cosine of 1, so `InverseTransform` leaves their axes
  // alone.
  if (shape.rotateToForward) {
    forwardAngle = facing;
    _sin = -std::sin(facing);
    _cos = std::cos(facing);
  }

  const Vec2 eye = WorldToFogPlane(shape.eyePosition, map.plane);
  // A relative centre swings round the eye with the facing, even when the shape itself does not
  // rotate.
  const Vec2 center = shape.absoluteCenterPoint
                          ? shape.centerPoint
                          : Turn(shape.centerPoint, -std::sin(facing), std::cos(facing));
  fogCenterPos = WorldToFog(eye + center, map.offset, map.resolution, map.size);
  fogEyePos = CellOf(WorldToFog(eye, map.offset, map.resolution, map.size));

  Vec2 middle = fogCenterPos;
  Vec2 fogRadius = shape.CalculateRadius() * map.pixelSize;
  // The visible cells form a square of whole cells, so the bounds are put on whole cells too.
  if (!shape.visibleCells.empty()) {
    middle = CellOf(middle);
    fogRadius = CellOf(fogRadius);
  }
  // A shape wholly off the map ends up with a minimum above its maximum, so it contains no cell.
  const Vec2Int min = glm::max(CellOf(middle - fogRadius), 0);
  const Vec2Int max = glm::min(CellOf(middle + fogRadius), map.resolution - 1);
  std::tie(xMin, xMax, yMin, yMax) = std::tuple(min.x, max.x, min.y, max.y);
}

Vec2 FogOfWarDrawInfo::Transform(const FogOfWarShape& shape, Vec2 point) const {
  return (shape.rotateToForward ? Turn(point, _sin, _cos) : point) + fogCenterPos;
}

Vec2 FogOfWarDrawInfo::InverseTransform(Vec2Int cell) const {
  return Turn(Vec2(cell) - fogCenterPos, -_sin, _cos);
}

Vec2 FogOfWarShape::CalculateRadius() const {
  // A rotating shape needs room for its diagonal at any angle: a size of 6 by 8 gives 5 on both
  // axes, instead of 3 and 4.
  return (rotateToForward ? Vec2(glm::length(size)) : size) / 2.F;
}

bool FogOfWarShape::LineOfSightCanSee(Vec2Int offset, float fogRadius, bool antiAliasing) const {
  return RaysCanSee(offset, fogRadius, antiAliasing) && CellsCanSee(offset);
}

bool FogOfWarShape::CanSee(const FogOfWarMap& map, const FogOfWarDrawInfo& info,
                           Vec2Int cell) const {
  return LineOfSightCanSee(cell - info.fogEyePos, maxLineOfSightDistance * map.pixelSize,
                           map.lineOfSightAntiAliasing);
}

bool FogOfWarShape::RaysCanSee(Vec2 offset, float fogRadius, bool antiAliasing) const {
  const auto count = static_cast<int>(lineOfSightRays.size());
  if (count == 0) return true;
  // Places the cell's direction among the rays, from 0 at the least angle to count - 1 at the
  // greatest.
  const float index = FogOfWarUtils::AngleInverseLerp(lineOfSightMinAngle, lineOfSightMaxAngle,
                                                      ClockwiseAngle(kPlaneUp, offset)) *
                      (count - 1);
  // Put as a negation so that a NaN index also counts as outside the arc.
  if (!(index >= 0 && index < count)) return lineOfSightSeeOutsideRange;

  // Past the last ray comes the first again, which closes the circle: of 4 rays, index 3.25 blends
  // ray 3 with a quarter of ray 0.
  const auto ray = [&](int i) { return lineOfSightRays[i < count ? i : 0]; };
  const auto before = static_cast<int>(index);
  const float share =
      antiAliasing ? Lerp(ray(before), ray(before + 1), index - before) : ray(RoundToInt(index));
  const float reach = share * fogRadius;
  // A share of 0.5 and a range of 20 reach 10 cells, so an offset of (6, 8), exactly 10 away, is
  // already out of sight.
  return SqrLength(offset) < reach * reach;
}

bool FogOfWarShape::CellsCanSee(Vec2Int offset) const {
  if (visibleCells.empty()) return true;
  const int width = visibleCellsWidth;
  // Moves the eye to the middle of the square: with a width of 41, offset (0, 0) is read at (20,
  // 20). Cells beyond the square are unseen.
  const Vec2Int at = offset + width / 2;
  return at.x >= 0 && at.y >= 0 && at.x < width && at.y < width &&
         visibleCells[at.x + at.y * width];
}

void FogOfWarShapeCircle::CopyTo(std::unique_ptr<FogOfWarShape>& other) const {
  ReuseShape<FogOfWarShapeCircle>(other) = *this;
}

FogValue FogOfWarShapeCircle::GetVisibility(const FogOfWarMap& map, Vec2Int cell) const {
  const FogOfWarDrawInfo info(map, *this);
  return info.Contains(cell) ? ValueAt(map, info, cell) : kFogged;
}

FogValue FogOfWarShapeCircle::ValueAt(const FogOfWarMap& map, const FogOfWarDrawInfo& info,
                                      Vec2Int cell) const {
  const Vec2 offset = Vec2(cell) - info.fogCenterPos;
  // With visible cells the square limits the sight instead, so the round edge is not applied.
  if (visibleCells.empty() && SqrLength(offset) >= info.cellRadius * info.cellRadius)
    return kFogged;
  const float threshold = ViewThreshold();
  // An angle of 90 gives a threshold of 0, which leaves the half in front. An angle of 180 gives
  // -1 and skips the test, which would otherwise drop the cells straight behind.
  if (threshold > -0.99F && glm::dot(Normalized(offset), info.fogForward) <= threshold) {
    return kFogged;
  }
  if (!CanSee(map, info, cell)) return kFogged;

  const float distance = glm::length(offset) / (maxLineOfSightDistance * map.pixelSize);
  if (distance < innerRadius) return maxBrightness;
  // With an inner radius of 0.5 and a brightness of 0.8, a cell at 0.75 of the range is halfway
  // through the falloff and gets 1 - 0.5 * 0.8 = 0.6 of full fog.
  return ToFogValue(1 - (1 - InverseLerp(innerRadius, 1, distance)) * brightness);
}

void FogOfWarShapeBox::CopyTo(std::unique_ptr<FogOfWarShape>& other) const {
  ReuseShape<FogOfWarShapeBox>(other) = *this;
}

FogValue FogOfWarShapeBox::GetVisibility(const FogOfWarMap& map, Vec2Int cell) const {
  const FogOfWarDrawInfo info(map, *this);
  if (!rotateToForward && !info.Contains(cell)) return kFogged;
  // Reads the texture, so this belongs on the main thread.
  return ValueAt(map, info, cell, /*readTexture=*/true);
}

FogValue FogOfWarShapeBox::ValueAt(const FogOfWarMap& map, const FogOfWarDrawInfo& info,
                                   Vec2Int cell, bool readTexture) const {
  const Vec2 local = info.InverseTransform(cell);
  const Vec2 half = size / 2.F * map.pixelSize;
  // The far edges are left out, so a box 4 cells wide around a whole cell covers -2 to 1, four
  // cells and not five.
  const bool isInside =
      local.x >= -half.x && local.x < half.x && local.y >= -half.y && local.y < half.y;
  if (!isInside || !CanSee(map, info, cell)) return kFogged;
  if (!hasTexture || !readTexture) return maxBrightness;
  return TextureValue(local / (size * map.pixelSize) + 0.5F);
}

FogValue FogOfWarShapeBox::TextureValue(Vec2 uv) const {
  // Texel centres lie at halves. On a texture 4 wide, u = 0.5 gives 1.5, an even blend of texels 1
  // and 2; point sampling takes texel 2.
  const Vec2 texel = uv * Vec2(texture->Size()) - (pointSample ? 0 : 0.5F);
  const Vec2Int corner = glm::floor(texel);
  const Vec2 blend = pointSample ? Vec2(0) : glm::fract(texel);
  const auto row = [&](int y) {
    return Lerp(texture->Pixel(corner.x, y).a, texture->Pixel(corner.x + 1, y).a, blend.x);
  };
  return ToFogValue(1 - brightness * Lerp(row(corner.y), row(corner.y + 1), blend.y));
}

void FogOfWarShapeMesh::CopyTo(std::unique_ptr<FogOfWarShape>& other) const {
  // The vertices and indices are copied, while the mesh itself stays shared.
  ReuseShape<FogOfWarShapeMesh>(other) = *this;
}

bool FogOfWarShapeMesh::Triangle::Covers(Vec2Int cell) const {
  using FogOfWarUtils::CrossProduct;
  const auto area = static_cast<float>(CrossProduct(b - a, c - a));
  if (area == 0) return false;
  // Dividing by the signed area makes either winding work. For (0, 0), (4, 0), (0, 4) and cell (1,
  // 1), u and v are both 4 / 16. Edges count as covered, so neighbouring triangles leave no gap.
  const float u = CrossProduct(cell - a, c - a) / area;
  const float v = CrossProduct(b - a, cell - a) / area;
  return u >= 0 && v >= 0 && u + v <= 1;
}

FogOfWarShapeMesh::Triangle FogOfWarShapeMesh::TriangleAt(const FogOfWarMap& map,
                                                          const FogOfWarDrawInfo& info,
                                                          int index) const {
  const auto corner = [&](int i) {
    const Vec2 point = WorldToFogPlane(vertices[indices[index * 3 + i]], map.plane);
    return CellOf(
        info.Transform(*this, WorldSizeToFogSize(point, map.resolution, map.size) * size));
  };
  const Vec2Int a = corner(0), b = corner(1), c = corner(2);
  // The upper end is exclusive, hence the + 1. Corners at x = 2, 5 and 9 on a map 8 wide give 2 up
  // to 8.
  const CellRect bounds{glm::max(glm::min(a, glm::min(b, c)), 0),
                        glm::min(glm::max(a, glm::max(b, c)) + 1, map.resolution)};
  return {a, b, c, bounds};
}

FogValue FogOfWarShapeMesh::ValueAt(const FogOfWarMap& map, const FogOfWarDrawInfo& info,
                                    const Triangle& triangle, Vec2Int cell) const {
  return triangle.Covers(cell) && CanSee(map, info, cell) ? maxBrightness : kFogged;
}

FogValue FogOfWarShapeMesh::GetVisibility(const FogOfWarMap& map, Vec2Int cell) const {
  const FogOfWarDrawInfo info(map, *this);
  FogValue value = kFogged;
  for (int i = 0; i < TriangleCount(); ++i) {
    const Triangle triangle = TriangleAt(map, info, i);
    if (glm::all(glm::greaterThanEqual(cell, triangle.bounds.min)) &&
        glm::all(glm::lessThan(cell, triangle.bounds.max))) {
      // Where triangles overlap, the clearest value wins.
      value = std::min(value, ValueAt(map, info, triangle, cell));
    }
  }
  return value;
}

}  // namespace sandfin::FoW
