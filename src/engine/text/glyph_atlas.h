#pragma once

#include <map>

#include "engine/text/font.h"

namespace sandfin {

class Texture;

/// The one texture that holds the glyphs of all texts, each rasterised when it is first needed.
class GlyphAtlas {
 public:
  struct Key {
    const Font* font = nullptr;
    std::uint32_t glyph = 0;
    int pixels = 0;
    float outline = 0;  ///< In those pixels.

    auto operator<=>(const Key&) const = default;
  };

  struct Entry {
    Rect place;  ///< From the pen, in shares of the font size; empty for a blank.
    Rect uv;
  };

  static GlyphAtlas& Shared();

  Entry Find(const Key& key);
  const std::shared_ptr<Texture>& GetTexture();

  /// Changes when the atlas was full and has started again, which spoils all earlier entries.
  int Version() const { return _version; }

  /// Lets go of the texture and all entries.
  void Reset();

  /// Starts again at the first size if texts have grown it, as when a scene has loaded: the texts
  /// still shown set their glyphs again, and it grows again only if they need it.
  void Shrink();

 private:
  static constexpr int kFirstSide = 1024;

  Entry Add(const Key& key);
  Vec2Int Allocate(Vec2Int size);

  /// A row of glyphs of about one height.
  struct Shelf {
    Vec2Int pen{0};
    int height = 0;
  };

  std::map<Key, Entry> _entries;
  std::vector<Shelf> _shelves;
  std::shared_ptr<Texture> _texture;
  int _side = kFirstSide;
  int _version = 1;
};

}  // namespace sandfin
