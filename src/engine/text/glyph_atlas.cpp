/*
 * Packs glyphs into one texture, on shelves filled from left to right. Find answers from its map
 * or has Add rasterise the glyph, allocate a place and upload it. When no place is left,
 * everything is dropped, the side doubles up to its limit and the version goes up, so holders of
 * entries must compare versions and look their glyphs up again.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"

namespace sandfin {
namespace {

constexpr int kMaxSide = 4096;
constexpr int kMaxGlyphSide = 512;
constexpr int kShelfStep = 8;

/// Clear pixels round each glyph, of which its quad takes one so that its edge is filtered.
constexpr int kMargin = 2;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::Entry GlyphAtlas::Find(const Key& key) {
  if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
  // Add may clear the map, so the entry is put in only afterwards.
  const Entry entry = Add(key);
  return _entries[key] = entry;
}

const std::shared_ptr<Texture>& GlyphAtlas::GetTexture() {
  if (!_texture) {
    _texture = std::make_shared<Texture>(Vec2Int(_side), TextureFormat::Alpha8);
    _texture->SetName("Glyphs");
    // New glyphs go to the driver as they come, so no copy of the whole atlas is kept.
    _texture->isReadable = false;
  }
  return _texture;
}

void GlyphAtlas::Reset() {
  _entries.clear();
  _shelves.clear();
  _texture.reset();
  ++_version;
}

void GlyphAtlas::Shrink() {
  if (_side == kFirstSide) return;
  Reset();
  _side = kFirstSide;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Key& key) {
  const GlyphBitmap bitmap = key.font->Rasterise(key.glyph, key.pixels, key.outline);
  // Blanks and oversized glyphs get an empty entry, which is remembered like others.
  if (bitmap.coverage.empty() || std::max(bitmap.size.x, bitmap.size.y) > kMaxGlyphSide) return {};
  const Vec2Int corner = Allocate(bitmap.size + 2 * kMargin) + kMargin;
  GetTexture()->SetPixels(corner, bitmap.size, bitmap.coverage);

  // The same quad twice: round the pen in shares of the font size, and in the texture in shares of
  // its side. _side is read after Allocate, which may have changed it.
  const auto quad = [&](Vec2Int at, int per) {
    return Rect::FromCorners(Vec2(at - 1) / Vec2(per), Vec2(at + bitmap.size + 1) / Vec2(per));
  };
  return {quad(bitmap.origin, key.pixels), quad(corner, _side)};
}

Vec2Int GlyphAtlas::Allocate(Vec2Int size) {
  // Rounded up to steps of 8, so 21 becomes 24 and glyphs of similar heights share a shelf.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.height != height || shelf.pen.x + size.x > _side) continue;
    return std::exchange(shelf.pen, shelf.pen + Vec2Int(size.x, 0));
  }
  const int top = _shelves.empty() ? 0 : _shelves.back().pen.y + _shelves.back().height;
  if (top + height <= _side) {
    _shelves.push_back({{0, top}, height});
  } else {
    Reset();
    _side = std::min(_side * 2, kMaxSide);
  }
  // Ends after one restart at most: a glyph takes up to 516 pixels with its margins, and an empty
  // atlas has at least 1024.
  return Allocate(size);
}

}  // namespace sandfin
