/*
 * Paints the terrain's distance field into a bitmap at the first draw, keeps it as a texture, and
 * draws it from then on as one flat quad that reaches beyond the mapped area.
 */
#include "engine/terrain/terrain_map.h"

namespace sandfin {
namespace {

constexpr float kPixelsPerUnit = 2;
constexpr float kShoreWidth = 0.9F;

/// The chart's edge, which is all rock, is drawn out this far.
constexpr float kMargin = 300;

}  // namespace

void TerrainMap::Describe(Type<TerrainMap>& type) {
  type.Required("terrain", &TerrainMap::_terrain)
      .Field("water", &TerrainMap::_water)
      .Field("shore", &TerrainMap::_shore)
      .Field("rock", &TerrainMap::_rock);
}

Bounds TerrainMap::WorldBounds() const {
  const Rect area = _terrain ? _terrain->Field().Area() : Rect();
  return {{area.x - kMargin, 0, area.y - kMargin},
          {area.Max().x + kMargin, 0, area.Max().y + kMargin}};
}

int TerrainMap::Queue() const { return 0; }

void TerrainMap::Draw(const Camera&) {
  if (!_terrain) return;
  if (!_chart) {
    _chart = std::make_shared<Texture>(Chart());
    // Nothing reads the chart back, so only the driver keeps it.
    _chart->isReadable = false;
  }
  const Rect area = _terrain->Field().Area();
  const Bounds bounds = WorldBounds();
  Geometry quad;
  quad.AddQuad(bounds.Center(), kRight * bounds.Size() / 2.F, kForward * bounds.Size() / 2.F, {});
  for (Vertex& corner : quad.vertices) {
    // With an area 100 wide from x = 0, the corners at -300 and 400 get u = -3 and 4, so 0 to 1
    // falls on the area itself.
    corner.uv = (Vec2(corner.position.x, corner.position.z) - area.Min()) / area.Size();
  }
  Graphics::DrawTriangles(quad.vertices, quad.indices, Graphics::FlatMaterial(),
                          {.texture = _chart.get()});
}

Bitmap TerrainMap::Chart() const {
  const DistanceField& field = _terrain->Field();
  Bitmap chart{field.Area().Size() * kPixelsPerUnit};
  for (int y = 0; y < chart.size.y; ++y) {
    for (int x = 0; x < chart.size.x; ++x) {
      const float fromWall = field.At(field.Area().Min() + (Vec2(x, y) + 0.5F) / kPixelsPerUnit);
      // Two ramps, each one pixel wide. The shore's factor goes from 0 at -1.15 to 1 at -0.65, the
      // water's from 0 at -0.25 to 1 at 0.25, so the shore lies on the rock's side of the wall.
      const Color land = Lerp(_rock, _shore, (fromWall + kShoreWidth) * kPixelsPerUnit + 0.5F);
      chart.pixels.push_back(Color32::From(Lerp(land, _water, fromWall * kPixelsPerUnit + 0.5F)));
    }
  }
  return chart;
}

}  // namespace sandfin
