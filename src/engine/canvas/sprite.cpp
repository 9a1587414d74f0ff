/*
 * Pairs a texture with the nine-slice border that its folder's list gives it, and hands out
 * rasters at the scale asked for. With no list, or no entry for the file name, the border is a
 * default one.
 */
#include "engine/canvas/sprite.h"

#include "engine/render/texture.h"

namespace sandfin {
namespace {

Padding BorderOf(const std::filesystem::path& path) {
  const std::string listPath = path.parent_path() / "borders.json";
  const auto list = Content::Locate(listPath) ? Content::Load<SpriteBorders>(listPath) : nullptr;
  if (!list) return {};
  const auto found = list->borders.find(path.filename());
  return found == list->borders.end() ? Padding{} : found->second;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& path) {
  return std::make_shared<Sprite>(Content::Load<Texture>(path), BorderOf(path));
}

Vec2 Sprite::Size() const { return _texture ? _texture->Size() : Vec2Int(1); }

// The first raster that is ready settles whether the sprite is opaque; rasters at later scales are
// not examined.
std::shared_ptr<Texture> Sprite::Raster(float scale) {
  if (!_texture) return nullptr;
  std::shared_ptr<Texture> raster = _texture->SharpAt(Size() * scale);
  // Until its picture is drawn, it is taken to have holes.
  if (!_isOpaque && raster->IsReady()) _isOpaque = raster->IsSolid();
  return raster;
}

void SpriteBorders::Describe(Type<SpriteBorders>& type) {
  type.Field("borders", &SpriteBorders::borders);
}

}  // namespace sandfin
