/*
 * Softens a texture by running a blur shader over it repeatedly, passing the result back and forth
 * between two render textures that are kept for later calls.
 */
#include "game/fog/blur.h"

#include "engine/render/graphics.h"
#include "game/fog/utils.h"

namespace sandfin::FoW {

using namespace FogOfWarUtils;

std::shared_ptr<Texture> FogOfWarBlur::Apply(std::shared_ptr<Texture> texture, Vec2Int size,
                                             FogOfWarBlurType type, int iterations) {
  if (type == FogOfWarBlurType::None) return texture;
  if (!_blurMaterial) {
    _blurMaterial = std::make_shared<Material>(FindShader("Hidden/FogOfWarBlurShader"));
  }
  SetKeywordEnabled(*_blurMaterial, "GAUSSIAN3", type == FogOfWarBlurType::Gaussian3);
  SetKeywordEnabled(*_blurMaterial, "GAUSSIAN5", type == FogOfWarBlurType::Gaussian5);
  SetKeywordEnabled(*_blurMaterial, "ANTIALIAS", type == FogOfWarBlurType::Antialias);

  const auto blur = [&](const Texture& from) {
    if (!_target) {
      _target = std::make_shared<RenderTexture>(size, TextureFormat::RGBA8, /*hasDepth=*/false);
    }
    _target->Resize(size);
    Graphics::Blit(&from, _target.get(), _blurMaterial.get());
  };
  blur(*texture);
  // The first pass has already read the caller's texture, so a count below 1 still blurs once.
  // Each further pass swaps the pair, since a target cannot be read while it is drawn into.
  for (int i = 1; i < iterations; ++i) {
    Swap(_target, _source);
    blur(*_source);
  }
  return _target;
}

}  // namespace sandfin::FoW
