/*
 * Loads typefaces, shapes text with HarfBuzz and turns glyphs into coverage bitmaps with FreeType.
 * Both libraries read the same font bytes, which the font keeps for as long as it lives. Shaping
 * works in font units and gives shares of the font size, so one shaped text serves all pixel
 * sizes; only rasterising needs a size. A font without bytes has no faces, and each method then
 * answers with the measures or the bitmap of a plain box.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <map>

#include "engine/core/reader.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/scene/content.h"

namespace sandfin {
namespace {

constexpr const char* kFallbackName = "DejaVuSansMono";

/// The measures of the boxes that are drawn when there is no font at all.
constexpr float kBoxAdvance = 0.6F;
constexpr float kBoxAscent = 0.9F;
constexpr float kBoxDescent = 0.25F;

// A dot or slash in the name marks a file of the pack. Other names are looked up beside the
// program or, if there is no such folder, in the shared one, with .otf tried before .ttf.
std::string ReadFontFile(const std::string& name) {
  if (name.find_first_of("./") != std::string::npos) return Content::ReadFile(name);
  std::filesystem::path folder = Application::ProgramFolder() / "fonts";
  if (!is_directory(folder)) folder = Application::ProgramFolder() / "../share/sandfin/fonts";
  const std::filesystem::path openType = folder / (name + ".otf");
  const std::filesystem::path file = Files::Exists(openType) ? openType : folder / (name + ".ttf");
  return Files::Read(file, Content::MaxBytes(file.native()));
}

// At 12 pixels the box is 7 wide and 9 high, which fits the advance of 0.6 * 12 = 7.2.
GlyphBitmap Box(int pixels) {
  const Vec2Int size{pixels / 2 + 1, pixels * 2 / 3 + 1};
  return {size, {0, 0}, std::vector(size.x * size.y, std::byte{255})};
}

// Rows are copied from the last to the first, since the source starts at the top and a GlyphBitmap
// at the bottom. They are found by the pitch, which may be larger than the width.
GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{.size = {source.width, source.rows}};
  bitmap.origin = {glyph.left, glyph.top - bitmap.size.y};
  for (int row = bitmap.size.y - 1; row >= 0; --row) {
    const auto* start = reinterpret_cast<const std::byte*>(source.buffer + row * source.pitch);
    bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
  }
  return bitmap;
}

}  // namespace

struct Font::Faces {
  // The stroker goes before the library that it was made from. The library takes its faces with
  // it, so the face is not freed by itself. The members may still be null if the constructor threw
  // halfway.
  ~Faces() {
    hb_font_destroy(shaper);
    if (stroker) FT_Stroker_Done(stroker);
    if (library) FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  hb_font_t* shaper = nullptr;
};

const Font& Font::Named(const std::string& name) {
  static std::map<std::string, std::shared_ptr<Font>> fonts;
  const auto [entry, isNew] = fonts.try_emplace(name);
  // A font that fails leaves its null entry in the map, so later calls neither read nor log it
  // again.
  if (isNew) {
    try {
      entry->second = std::make_shared<Font>(ReadFontFile(name));
    } catch (const std::runtime_error& error) {
      Log::Error("The font \"{}\" cannot be used: {}", name, error.what());
      // The fallback itself must never stay null, or Named and Fallback would call each other
      // without end.
      if (name == kFallbackName) entry->second = std::make_shared<Font>("");
    }
  }
  return entry->second ? *entry->second : Fallback();
}

const Font& Font::Fallback() { return Named(kFallbackName); }

Font::Font(std::string bytes) : _bytes(std::move(bytes)) {
  if (_bytes.empty()) return;
  _faces = std::make_unique<Faces>();
  const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
  // If this throws, the destructor of _faces frees what has been made so far.
  if (FT_Init_FreeType(&_faces->library) != 0 ||
      FT_New_Memory_Face(_faces->library, data, std::ssize(_bytes), 0, &_faces->face) != 0 ||
      !FT_IS_SCALABLE(_faces->face) || FT_Stroker_New(_faces->library, &_faces->stroker) != 0) {
    throw DataError("it is no TrueType or OpenType file");
  }
  // The blob only points into _bytes and copies nothing. _bytes is declared before _faces and so
  // outlives it.
  hb_blob_t* blob =
      hb_blob_create(_bytes.data(), _bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  _faces->shaper = hb_font_create(face);
  // The shaper holds its own reference to the face, and the face to the blob, so these two can be
  // let go of.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

Font::~Font() = default;

float Font::Ascent() const {
  return _faces ? 1.F * _faces->face->ascender / _faces->face->units_per_EM : kBoxAscent;
}

float Font::Descent() const {
  // FreeType gives the descender as negative below the baseline, hence the sign.
  return _faces ? -1.F * _faces->face->descender / _faces->face->units_per_EM : kBoxDescent;
}

bool Font::HasGlyph(char32_t character) const {
  // Index 0 is the glyph for missing characters.
  return _faces && FT_Get_Char_Index(_faces->face, character) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
  std::vector<ShapedGlyph> glyphs;
  const int length = static_cast<int>(text.size());
  if (!_faces) {
    for (int i = 0; i < length; ++i) glyphs.push_back({0, i, kBoxAdvance});
    return glyphs;
  }

  hb_buffer_t* buffer = hb_buffer_create();
  const ScopeExit destroy([&] { hb_buffer_destroy(buffer); });
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, -1);
  // Keeps the clusters of neighbouring characters apart, so that a glyph's cluster is the index of
  // its own character.
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
  hb_shape(_faces->shaper, buffer, &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // The shaper's scale was left at its default of units per em, so dividing by them gives shares
  // of the font size.
  const float em = _faces->face->units_per_EM;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                      places[i].x_advance / em, Vec2(places[i].x_offset, places[i].y_offset) / em});
  }
  return glyphs;
}

GlyphBitmap Font::Rasterise(std::uint32_t id, int pixels, float outline) const {
  if (!_faces) return Box(pixels);
  FT_Glyph glyph = nullptr;
  if (FT_Set_Pixel_Sizes(_faces->face, 0, pixels) != 0 ||
      FT_Load_Glyph(_faces->face, id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(_faces->face->glyph, &glyph) != 0) {
    return {};
  }
  // Captured by reference, because stroking and rendering below each put a new glyph in place of
  // the old.
  const ScopeExit destroy([&] { FT_Done_Glyph(glyph); });
  if (outline > 0) {
    // The radius is in 64ths of a pixel: an outline of 1.5 becomes 96. Of the stroke only the
    // outer border is kept, which renders as the whole glyph grown.
    FT_Stroker_Set(_faces->stroker, RoundToInt(outline * 64), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, _faces->stroker, /*inside=*/false, /*destroy=*/true);
  }
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) != 0) return {};
  return CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
}

}  // namespace sandfin
