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

/// The rim is left out, since rounding a raster's size may leave its last pixels half covered.
bool IsSolid(const Texture& texture) {
  const TextureFormat format = texture.PixelFormat();
  const int stride = format == TextureFormat::RGBA8 ? 4 : format == TextureFormat::Alpha8 ? 1 : 0;
  if (stride == 0) return false;
  const std::span<const std::byte> bytes = texture.Bytes();
  const Vec2Int size = texture.Size();
  if (bytes.empty() || size.x < 3 || size.y < 3) return false;
  for (int y = 1; y < size.y - 1; ++y) {
    for (int x = 1; x < size.x - 1; ++x) {
      if (bytes[(y * size.x + x) * stride + stride - 1] < std::byte{250}) return false;
    }
  }
  return true;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& path) {
  return std::make_shared<Sprite>(Content::Load<Texture>(path), BorderOf(path));
}

Vec2 Sprite::Size() const { return _texture ? _texture->Size() : Vec2Int(1); }

std::shared_ptr<Texture> Sprite::Raster(float scale) {
  if (!_texture) return nullptr;
  std::shared_ptr<Texture> raster = _texture->SharpAt(Size() * scale);
  if (!_isOpaque) _isOpaque = IsSolid(*raster);
  return raster;
}

void SpriteBorders::Describe(Type<SpriteBorders>& type) {
  type.Field("borders", &SpriteBorders::borders);
}

}  // namespace sandfin
