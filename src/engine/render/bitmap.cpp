#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <future>

#include "engine/core/reader.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"

namespace sandfin {
namespace {

/// A larger SVG is drawn in strips, side by side on several threads.
constexpr int kPixelsPerStrip = 60'000;

/// Each strip has to read the whole file, so more than this gain little.
constexpr int kMaxStrips = 6;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap Decode(std::string_view bytes, const auto& decoder) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) throw DataError("the file is empty");
  Surface rgba(decoder(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  // The SVG reader already gives these pixels, so only other formats are copied into them.
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba || rgba->w == 0 || rgba->h == 0) {
    throw DataError(std::string("is no picture: ") + SDL_GetError());
  }

  Bitmap image{{rgba->w, rgba->h}, std::vector<Color32>(std::size_t(rgba->w) * rgba->h)};
  for (int y = 0; y < rgba->h; ++y) {
    const char* row = static_cast<const char*>(rgba->pixels) + (rgba->h - 1 - y) * rgba->pitch;
    std::memcpy(&image.pixels[y * rgba->w], row, rgba->w * sizeof(Color32));
  }
  return image;
}

Bitmap DrawSvg(std::string_view text, Vec2Int size) {
  return Decode(text,
                [&](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, size.x, size.y); });
}

/// The size of the picture's view box, when that starts at zero and nothing depends on it.
std::optional<Vec2> PlainViewBox(std::string_view svg) {
  constexpr std::string_view kKey = " viewBox=\"0 0 ";
  const std::size_t start = svg.find(kKey);
  if (start == svg.npos || svg.find("%\"") != svg.npos) return std::nullopt;
  const std::string_view rest = svg.substr(start + kKey.size());
  const std::vector<std::string> numbers = Split(rest.substr(0, rest.find('"')), " ");
  const Vec2 size(ParseNumber<float>(numbers.front()).value_or(0),
                  ParseNumber<float>(numbers.back()).value_or(0));
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

/// Some rows, counted from the top, of the picture at a size. `group` is the picture's root turned
/// into a group, which all strips share.
Bitmap DrawSvgStrip(std::string_view group, Vec2 viewBox, Vec2Int size, int top, int rows) {
  const Vec2 scale = Vec2(size) / viewBox;
  return DrawSvg(Format(R"svg(<svg width="{}" height="{}">)svg"
                        R"svg(<g transform="translate(0 {}) scale({} {})">{}</g></svg>)svg",
                        size.x, rows, -top, scale.x, scale.y, group),
                 {0, 0});
}

}  // namespace

Bitmap Bitmap::FromPng(std::string_view bytes) { return Decode(bytes, IMG_LoadPNG_RW); }

Bitmap Bitmap::FromSvg(std::string_view text, Vec2Int size) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const int count = std::min({size.x * size.y / kPixelsPerStrip, kMaxStrips, cores, size.y});
  const std::optional<Vec2> viewBox = count > 1 ? PlainViewBox(text) : std::nullopt;
  const bool fillsSize = viewBox && std::abs(size.x * viewBox->y / viewBox->x - size.y) < 2;
  if (!fillsSize) return DrawSvg(text, size);

  const std::string group = ReplaceAll(ReplaceAll(text, "<svg", "<g"), "</svg>", "</g>");
  std::vector<std::future<Bitmap>> strips;
  for (int i = count; i > 0; --i) {
    const int top = size.y * (i - 1) / count;
    strips.push_back(std::async(std::launch::async, DrawSvgStrip, std::string_view(group), *viewBox,
                                size, top, size.y * i / count - top));
  }
  Bitmap whole{size};
  whole.pixels.reserve(size.x * size.y);
  for (std::future<Bitmap>& strip : strips) {
    const std::vector<Color32> pixels = strip.get().pixels;
    whole.pixels.insert(whole.pixels.end(), pixels.begin(), pixels.end());
  }
  // Each strip's thread read the whole file into memory of its own.
  ReturnFreeMemory();
  if (std::ssize(whole.pixels) != size.x * size.y) throw DataError("is no picture");
  return whole;
}

std::string Bitmap::ToPng() const {
  std::string png;
  if (pixels.empty()) return png;
  const auto append = [](void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
  };
  const Color32* topRow = &pixels[(size.y - 1) * size.x];
  stbi_write_png_to_func(append, &png, size.x, size.y, 4, topRow, -4 * size.x);
  return png;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  if (pixels.empty()) throw FileError(path.string() + ": there is no picture to save");
  Files::Write(path, ToPng());
}

}  // namespace sandfin
