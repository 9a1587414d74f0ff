#pragma once

#include "engine/render/material.h"

namespace sandfin::FoW {

enum class FogOfWarBlurType { None = -1, Gaussian3 = 0, Gaussian5 = 1, Antialias = 2 };

/// Softens the fog texture of either drawer.
class FogOfWarBlur {
 public:
  /// The texture to show, which without a blur is the one given.
  std::shared_ptr<Texture> Apply(std::shared_ptr<Texture> texture, Vec2Int size,
                                 FogOfWarBlurType type, int iterations);
  void Release() { *this = {}; }

 private:
  std::shared_ptr<RenderTexture> _target;
  std::shared_ptr<RenderTexture> _source;
  std::shared_ptr<Material> _blurMaterial;
};

}  // namespace sandfin::FoW
