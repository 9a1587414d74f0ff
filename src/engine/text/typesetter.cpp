/*
 * Turns a text and its style into placed glyph quads. The constructor parses the markup and shapes
 * the characters into lengths that are shares of the font size, so trying another size needs no
 * new shaping. Set has Fit try sizes through Break, which asks LineEnd where each line stops, and
 * then walks a pen along the chosen lines for QuadsOf, which takes its pictures from the shared
 * glyph atlas. The style is held by reference and has to outlive the typesetter.
 */
#include "engine/text/typesetter.h"

#include "engine/text/glyph_atlas.h"

namespace sandfin {
namespace {

// What each try at fitting keeps of the size before: 28 goes to 26.6 and then to 25.27.
constexpr float kShrinkStep = 0.95F;

/// What a line may stick out by, so that a rectangle of its measured width holds it.
constexpr float kSlack = 0.01F;

// Control characters count as blank too, line breaks and tabs among them. A no-break space is
// above U+0020 and does not.
bool IsBlank(char32_t character) { return character <= ' '; }

/// Small glyphs are rasterised up to twice as large as they show, which keeps them crisp between
/// pixels. Sizes come in steps, so that texts share glyphs.
int RasterSize(float pixels) {
  // 20 pixels want 40, 50 want 72 and 100 want 120.
  const float wanted = Clamp(std::max(pixels * 1.2F, std::min(pixels * 2, 72.F)), 8, 200);
  // Four steps to a doubling, rounded down: 40 becomes 38, 72 becomes 64, and the upper limit of
  // 200 becomes 181.
  return RoundToInt(std::exp2(std::floor(std::log2(wanted) * 4) / 4));
}

/// All shadows, then all outlines and then all faces, so that no letter's edge covers the last.
UiMesh InLayers(const std::vector<CharacterInfo>& characters) {
  UiMesh mesh;
  // Quads are counted from the end of a character's mesh, where QuadsOf puts the face. With a
  // shadow but no outline, the shadow is second from the end and goes in with the outlines, still
  // before the faces.
  for (int fromFront = 3; fromFront > 0; --fromFront) {
    for (const CharacterInfo& character : characters) {
      const std::vector<UiVertex>& vertices = character.mesh.vertices;
      if (std::ssize(vertices) < fromFront * 4) continue;
      const auto quad = vertices.end() - fromFront * 4;
      // Relies on the first and third vertex of a quad being opposite corners.
      mesh.AddQuad(Rect::FromCorners(quad[0].position, quad[2].position),
                   Rect::FromCorners(quad[0].uv, quad[2].uv), quad[0].color);
    }
  }
  return mesh;
}

}  // namespace

Typesetter::Typesetter(std::string_view text, const TextStyle& style)
    : _style(style), _font(Font::Named(style.font)) {
  MarkedUpText parsed = ParseMarkup(text, style.size, style.richText);
  _links = std::move(parsed.links);
  for (const StyledCharacter& styled : parsed.characters) {
    // Blanks stay with the style's font even if it has no glyph for them; other characters that it
    // lacks go to the fallback.
    const bool isOwn = IsBlank(styled.character) || _font.HasGlyph(styled.character);
    _sorts.push_back({styled, isOwn ? &_font : &Font::Fallback()});
  }

  const int count = static_cast<int>(_sorts.size());
  // Finds the longest runs of one font and scale: scales of 1, 1 and 0.75 in one font give the
  // runs [0, 2) and [2, 3). A change of colour alone does not split a run.
  for (int begin = 0, end = 1; begin < count; ++end) {
    const Sort& first = _sorts[begin];
    if (end < count && _sorts[end].font == first.font && _sorts[end].scale == first.scale) continue;
    ShapeRun(std::exchange(begin, end), end);
  }
}

void Typesetter::ShapeRun(int begin, int end) {
  std::u32string run;
  // A control character is shaped as a space. It keeps its place, so that a glyph's character
  // index still leads back to its sort.
  for (int i = begin; i < end; ++i) run += std::max(_sorts[i].character, U' ');
  for (const ShapedGlyph& glyph : _sorts[begin].font->Shape(run)) {
    Sort& sort = _sorts[begin + glyph.character];
    // Several glyphs may belong to one character. Their advances add up, but only the first is
    // kept to be drawn.
    sort.advance += glyph.advance * sort.scale;
    if (sort.glyph || IsBlank(sort.character)) continue;
    sort.glyph = glyph.id;
    sort.offset = glyph.offset * sort.scale;
  }
}

float Typesetter::AdvanceOf(int index, float fontSize) const {
  // An outline grows into the gap between two words.
  const float gap = IsBlank(_sorts[index].character) ? _style.outline : 0;
  return _sorts[index].advance * fontSize + _style.letterSpacing + gap;
}

// Returns the index after the line's last character. That is always beyond `begin`, which keeps
// the loop in Break moving.
int Typesetter::LineEnd(int begin, float fontSize, float width, bool& breaksWord) const {
  int lastChance = begin;
  float pen = 0;
  for (int i = begin; i < std::ssize(_sorts); ++i) {
    const char32_t character = _sorts[i].character;
    if (character == '\n') return i + 1;
    pen += AdvanceOf(i, fontSize);
    // Blanks may stick out, and the first character stays however narrow the line is. With
    // advances of 10 and a width of 35, "ab cd" overflows at 'c' and breaks after the space; at a
    // width of 15 it has to break inside "ab".
    if (_style.wrap && !IsBlank(character) && i > begin && pen > width + kSlack) {
      breaksWord |= lastChance == begin;
      return lastChance == begin ? i : lastChance;
    }
    // A line may break after a hyphen that follows a letter, but not after one that leads a word,
    // as in "-5".
    const bool endsWord = character == '-' && i > begin && !IsBlank(_sorts[i - 1].character);
    if (IsBlank(character) || endsWord) lastChance = i + 1;
  }
  return static_cast<int>(_sorts.size());
}

// The style's font sets the height, even for a line with glyphs of the fallback.
float Typesetter::HeightOf(const Line& line) const {
  return (_font.Ascent() + _font.Descent()) * line.fontSize;
}

Typesetter::Block Typesetter::Break(float fontSize, float width) const {
  Block block{.fontSize = fontSize};
  // An empty text has no lines and no size, and a line break at the very end adds no empty line.
  for (int begin = 0; begin < std::ssize(_sorts); begin = block.lines.back().end) {
    Line line{begin, LineEnd(begin, fontSize, width, block.breaksWord)};
    float pen = 0;
    for (int i = line.begin; i < line.end; ++i) {
      pen += AdvanceOf(i, fontSize);
      if (!IsBlank(_sorts[i].character)) line.width = pen;
      line.fontSize = std::max(line.fontSize, _sorts[i].scale * fontSize);
    }
    block.size.x = std::max(block.size.x, line.width);
    // Needs the line's font size from the loop above. Spacing leaves the first line alone: three
    // lines of 30 at a spacing of 1.2 are 30 + 36 + 36 = 102 high.
    block.size.y += HeightOf(line) * (block.lines.empty() ? 1 : _style.lineSpacing);
    block.lines.push_back(line);
  }
  return block;
}

Typesetter::Block Typesetter::Fit(Vec2 room) const {
  Block block = Break(_style.size, room.x);
  while (_style.minSize > 0 && block.fontSize > _style.minSize &&
         (block.breaksWord || block.size.x > room.x + kSlack || block.size.y > room.y + kSlack)) {
    // The last try is at exactly the smallest size, which ends the loop whether the text fits or
    // not.
    block = Break(std::max(block.fontSize * kShrinkStep, _style.minSize), room.x);
  }
  return block;
}

TextInfo Typesetter::Set(const Rect& rect, Color color, float pixelsPerUnit) const {
  const Block block = Fit(rect.Size());
  TextInfo info{.links = _links, .fontSize = block.fontSize, .size = block.size};
  const Vec2 align = AlignmentPoint(_style.align);
  // Starts at the top of the block, as y grows upwards. In a rectangle from 0 to 100, a block of
  // 40 aligned at 0.5 starts at 70, and two lines of 20 get their bottoms at 50 and 30.
  float bottom = rect.y + (rect.height - block.size.y) * align.y + block.size.y;

  for (const Line& line : block.lines) {
    bottom -= HeightOf(line) * (info.lineCount == 0 ? 1 : _style.lineSpacing);
    Vec2 pen{rect.x + (rect.width - line.width) * align.x,
             bottom + _font.Descent() * line.fontSize};
    for (int i = line.begin; i < line.end; ++i) {
      const float advance = AdvanceOf(i, block.fontSize);
      CharacterInfo character{
          .character = _sorts[i].character,
          .line = info.lineCount,
          .cell = {pen.x, bottom, advance, HeightOf(line)},
          .mesh = QuadsOf(_sorts[i], pen, block.fontSize, color, pixelsPerUnit)};
      character.isVisible = !character.mesh.vertices.empty();
      character.box = character.isVisible ? character.mesh.Extent() : character.cell;
      info.characters.push_back(std::move(character));
      pen.x += advance;
    }
    ++info.lineCount;
  }
  info.mesh = InLayers(info.characters);
  return info;
}

UiMesh Typesetter::QuadsOf(const Sort& sort, Vec2 pen, float fontSize, Color color,
                           float pixelsPerUnit) const {
  UiMesh mesh;
  const float size = fontSize * sort.scale;
  // A character may lack a glyph because it is blank or because shaping gave it none. The size
  // divides below, so it must be above 0.
  if (!sort.glyph || !(size > 0)) return mesh;

  const int pixels = RasterSize(size * pixelsPerUnit);
  const Color face = sort.color.value_or(color);
  const auto add = [&](float outline, Vec2 shift, Color tint) {
    // Rounded to half pixels, so that near widths share an atlas entry, and held to half the font
    // size. An outline of 1.3 at size 20 and 38 pixels is 2.47, which becomes 2.5.
    const float outlinePixels = std::round(std::min(outline / size, 0.5F) * pixels * 2) / 2;
    const auto entry = GlyphAtlas::Shared().Find({sort.font, *sort.glyph, pixels, outlinePixels});
    if (entry.place.width <= 0) return;
    // The offset already holds the character's own scale, so it takes the text's font size, while
    // the glyph's place takes `size`.
    const Vec2 origin = pen + sort.offset * fontSize + shift;
    mesh.AddQuad(
        Rect::FromCorners(origin + entry.place.Min() * size, origin + entry.place.Max() * size),
        entry.uv, tint);
  };

  // The edges shrink with a text that has had to shrink.
  const float shrink = fontSize / _style.size;
  const float outline = std::max(_style.outline, 0.F) * shrink;
  // Shadow and outline fade with the face: at a face alpha of 0.5, a shadow of 0.4 is drawn at
  // 0.2.
  const Color fade = kWhite.WithAlpha(face.a);
  if (_style.shadow != Vec2(0)) add(outline, _style.shadow * shrink, _style.shadowColor * fade);
  if (outline > 0) add(outline, Vec2(0), _style.outlineColor * fade);
  add(0, Vec2(0), face);
  return mesh;
}

}  // namespace sandfin
