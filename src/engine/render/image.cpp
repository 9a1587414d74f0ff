/*
 * Decodes PNG and SVG into pixels and encodes pixels as PNG. An image keeps its bottom row first
 * while the files start at the top, so both directions turn the rows over.
 */
#include "engine/render/image.h"

#include <SDL_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/core/reader.h"
#include "engine/platform/files.h"

namespace sandfin {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The stream reads the caller's bytes in place, and the decoders leave it open, so it is closed
// here. Both surfaces free themselves, also when this throws.
Image Decode(std::string_view bytes, const auto& decoder) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) throw DataError("the file is empty");
  const Surface decoded(decoder(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  const Surface rgba(
      decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
      SDL_FreeSurface);
  if (!rgba || rgba->w == 0 || rgba->h == 0) {
    throw DataError(std::string("is no picture: ") + SDL_GetError());
  }

  Image image{{rgba->w, rgba->h}, std::vector<Color32>(std::size_t(rgba->w) * rgba->h)};
  for (int y = 0; y < rgba->h; ++y) {
    // The pitch may be more than the width times four, so rows are copied one by one. With a
    // height of 3, row 0 comes from the decoded row 2.
    const char* row = static_cast<const char*>(rgba->pixels) + (rgba->h - 1 - y) * rgba->pitch;
    std::memcpy(&image.pixels[y * rgba->w], row, rgba->w * sizeof(Color32));
  }
  return image;
}

}  // namespace

Image Image::FromPng(std::string_view bytes) { return Decode(bytes, IMG_LoadPNG_RW); }

Image Image::FromSvg(std::string_view text, Vec2Int size) {
  return Decode(text,
                [&](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, size.x, size.y); });
}

std::string Image::ToPng() const {
  std::string png;
  if (pixels.empty()) return png;
  const auto append = [](void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
  };
  const Color32* topRow = &pixels[(size.y - 1) * size.x];
  // Starts at the last row in memory and steps backwards. An image of 4 by 3 starts at pixel 8 and
  // moves by -16 bytes.
  stbi_write_png_to_func(append, &png, size.x, size.y, 4, topRow, -4 * size.x);
  return png;
}

void Image::SavePng(const std::filesystem::path& path) const {
  // Checked first, as `ToPng` would give an empty string and an empty file would be written.
  if (pixels.empty()) throw FileError(path.string() + ": there is no picture to save");
  Files::Write(path, ToPng());
}

}  // namespace sandfin
