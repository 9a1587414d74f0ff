#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace sandfin {

/// A glyph as shaping places it. Lengths are shares of the font size.
struct ShapedGlyph {
  std::uint32_t id = 0;
  int character = 0;  ///< The index of the character that it stands for.
  float advance = 0;
  Vec2 offset{0};
};

/// How much of each pixel a glyph covers, bottom row first.
struct GlyphBitmap {
  Vec2Int size{0};
  Vec2Int origin{0};  ///< From the pen to the bottom left corner.
  std::vector<std::byte> coverage;
};

/// A typeface. Fonts are loaded once, and stay for the whole run.
class Font {
 public:
  /// A font of the "fonts" folder beside the program, by its file's name without the extension, or
  /// a font file of the pack. A missing or broken one is logged once, and gives the fallback.
  static const Font& Named(const std::string& name);

  /// Stands in for missing fonts and glyphs. Were it missing too, it would draw boxes.
  static const Font& Fallback();

  /// Throws `DataError` unless the bytes are a font, or empty.
  explicit Font(std::string bytes);
  ~Font();

  /// Above and below the baseline, both positive, as shares of the font size.
  float Ascent() const;
  float Descent() const;

  /// The font file.
  const std::string& Bytes() const { return _bytes; }

  bool HasGlyph(char32_t character) const;

  /// Kerned, and without ligatures, so that each character has a glyph of its own.
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

  /// The glyph at a font size in pixels, grown on all sides by an outline of some pixels.
  GlyphBitmap Rasterise(std::uint32_t glyph, int pixels, float outline) const;

 private:
  struct Faces;

  std::string _bytes;
  std::unique_ptr<Faces> _faces;
};

}  // namespace sandfin
