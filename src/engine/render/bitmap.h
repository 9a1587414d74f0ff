#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace sandfin {

/// A colour in four bytes.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  /// Clamps and rounds each channel.
  static Color32 From(Color color) {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255 + 0.5F); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }

  Color ToColor() const { return {r / 255.F, g / 255.F, b / 255.F, a / 255.F}; }
  bool operator==(const Color32&) const = default;
};

/// Pixels in memory, not premultiplied. Row 0 is the bottom one.
struct Bitmap {
  /// The largest picture that is read or drawn. A file of a few bytes may claim gigabytes, so a
  /// larger one is refused before any of its pixels is made.
  static constexpr int kMaxSide = 16384;
  static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

  /// The most elements that an SVG may have: the reader holds each one's shape, and draws every
  /// shape over the picture, so that time and memory grow with their number. Four times the
  /// pack's largest.
  static constexpr int kMaxSvgElements = 25'000;

  /// These throw `DataError`. An SVG is drawn as large as fits into `size`, or else at the size
  /// that its root states, by its width and height or else its view box.
  static Bitmap FromPng(std::string_view bytes);
  static Bitmap FromSvg(std::string_view text, Vec2Int size = {0, 0});

  /// Draws an SVG over exactly `size` pixels, with row 0 at the bottom, stretching it where the
  /// reader keeps other proportions: 4 bytes a pixel for its colours, or 1 for its alpha alone.
  /// It takes the text, so that a large picture drawn in strips holds it only as the strips read
  /// it. Throws `DataError`.
  static void DrawSvg(std::string text, Vec2Int size, std::span<std::byte> pixels, int pixelBytes);

  /// Throws `DataError` when the text is no whole document: cut short, or with an element closed
  /// out of turn, which the SVG reader draws what it has of without a word; or when it has more
  /// elements than a picture may.
  static void RequireWholeSvg(std::string_view text);

  /// The size that `FromSvg` draws an SVG at when it is given none. Throws `DataError` when the
  /// root states no size, or one larger than a picture may be.
  static Vec2Int SvgSize(std::string_view text);

  /// Whether an SVG paints in white alone, so that its alpha says all that it shows. It errs
  /// towards no: a shape or a stop that names no colour of its own, a style sheet, a filter or an
  /// embedded picture each count as a colour.
  static bool PaintsInWhiteOnly(std::string_view text);

  Color32 At(int x, int y) const { return pixels[y * size.x + x]; }

  /// The bytes of a PNG file.
  std::string ToPng() const;

  /// Throws `FileError`.
  void SavePng(const std::filesystem::path& path) const;

  Vec2Int size{0, 0};
  std::vector<Color32> pixels;
};

}  // namespace sandfin
