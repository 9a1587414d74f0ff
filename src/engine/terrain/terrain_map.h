#pragma once

#include "engine/terrain/terrain.h"

namespace sandfin {

/// Draws a terrain as a flat chart at y = 0, in one quad, for a map's camera.
class TerrainMap : public Renderer {
 public:
  static void Describe(Type<TerrainMap>& type);

  Bounds WorldBounds() const override;
  void Draw(const Camera& camera) override;
  int Queue() const override;

 private:
  Bitmap Chart() const;

  Ref<Terrain> _terrain;
  Color _water{0.18F, 0.77F, 0.79F};
  Color _shore{0.96F, 0.98F, 1};
  Color _rock{0.04F, 0.16F, 0.29F};
  std::shared_ptr<Texture> _chart;
};

}  // namespace sandfin
