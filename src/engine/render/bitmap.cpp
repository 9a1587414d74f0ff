#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <zlib.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "engine/core/deflate.h"
#include "engine/core/reader.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace sandfin {
namespace {

/// A larger SVG is drawn in strips, one after another, so that the reader's picture is a strip's
/// and not the whole one's beside the pixels that it goes into.
constexpr int kPixelsPerStrip = 60'000;

/// Each strip reads the whole file again, into some 3 MB for a full-screen background: strips side
/// by side on several threads were quicker on an idle machine (a 1680x720 one took 221 ms whole,
/// 153 ms in three and 129 in six) but held all those readings at once.
constexpr int kMaxStrips = 3;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void RequireBytes(std::string_view bytes) {
  if (bytes.empty()) throw DataError("the file is empty");
}

/// The decoder's picture, in RGBA32 with row 0 at the top.
Surface Decode(std::string_view bytes, const auto& decoder) {
  RequireBytes(bytes);
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) throw DataError(std::string("cannot be read: ") + SDL_GetError());
  Surface rgba(decoder(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  // The SVG reader already gives these pixels, so only other formats are copied into them.
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba || rgba->w == 0 || rgba->h == 0) {
    throw DataError(std::string("is no picture: ") + SDL_GetError());
  }
  return rgba;
}

/// Refuses a picture too large to be made.
void RequireSane(double width, double height) {
  if (width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide &&
      width * height <= static_cast<double>(Bitmap::kMaxPixels)) {
    return;
  }
  throw DataError(Format("is {}x{} pixels, more than a picture may have ({} on a side, {} in all)",
                         width, height, Bitmap::kMaxSide, Bitmap::kMaxPixels));
}

/// Checks the size in a PNG's header, for which the decoder makes room before it reads a pixel.
void RequireSanePng(std::string_view bytes) {
  RequireBytes(bytes);
  // The signature, then the header's length and name: the header must come first.
  static constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  if (bytes.size() < kStart.size() + 8 || !bytes.starts_with(kStart)) {
    throw DataError("is no PNG picture");
  }
  const auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4))
      value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
  };
  RequireSane(word(kStart.size()), word(kStart.size() + 4));
}

/// A length as the SVG reader takes it, in pixels at 96 per inch. None for one that is missing, is
/// no positive number, or is in a unit that depends on something else, as a percentage does.
std::optional<double> LengthOf(std::optional<std::string_view> text) {
  static constexpr std::pair<std::string_view, double> kUnits[] = {
      {"px", 1}, {"pt", 96 / 72.}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
  if (!text) return std::nullopt;
  std::string number = Trim(*text);
  double scale = 1;
  for (const auto& [unit, pixels] : kUnits) {
    if (!number.ends_with(unit)) continue;
    number.resize(number.size() - unit.size());
    scale = pixels;
    break;
  }
  // As the reader, in a float, which takes a number too small for one as zero.
  const std::optional<float> length = ParseNumber<float>(number);
  return length && std::isfinite(*length) && *length > 0 ? std::optional(*length * scale)
                                                         : std::nullopt;
}

/// The attributes of the elements named "svg" outside definitions, as the reader takes them: a tag
/// runs from a "<" to the next ">", its name to the first space, and each value between the next
/// two quotes of a kind. A later value wins.
std::map<std::string_view, std::string_view> SvgRootAttributes(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  // The reader reads up to the first zero byte.
  text = text.substr(0, text.find('\0'));
  std::map<std::string_view, std::string_view> root;
  bool isInDefinitions = false;
  for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open)) {
    const std::size_t close = text.find('>', open);
    if (close == text.npos) break;
    std::string_view tag = text.substr(open + 1, close - open - 1);
    open = close;
    tag.remove_prefix(std::min(tag.find_first_not_of(kSpace), tag.size()));
    const bool isEnd = tag.starts_with('/');
    tag.remove_prefix(isEnd);
    const std::string_view name = tag.substr(0, tag.find_first_of(kSpace));
    if (name == "defs") isInDefinitions = !isEnd && !tag.ends_with('/');
    if (isEnd || isInDefinitions || name != "svg") continue;
    for (std::size_t at = tag.find_first_not_of(kSpace, name.size());
         at != tag.npos && tag[at] != '/'; at = tag.find_first_not_of(kSpace, at)) {
      const std::size_t nameEnd = std::min(tag.find_first_of(" \t\n\v\f\r=", at), tag.size());
      const std::size_t quote = tag.find_first_of("\"'", nameEnd);
      if (quote == tag.npos) break;
      const std::size_t valueEnd = std::min(tag.find(tag[quote], quote + 1), tag.size());
      root.insert_or_assign(tag.substr(at, nameEnd - at),
                            tag.substr(quote + 1, valueEnd - quote - 1));
      at = std::min(valueEnd + 1, tag.size());
    }
  }
  return root;
}

/// The size that the SVG's root states: its width and height, or else its view box's. The reader
/// would fall back on the extent of the shapes, which cannot be known before they are parsed, and
/// leaks what it parsed of a root whose size it cannot read.
glm::dvec2 StatedSvgSize(std::string_view text) {
  RequireBytes(text);
  const std::map<std::string_view, std::string_view> root = SvgRootAttributes(text);
  const auto attribute = [&](std::string_view name) -> std::optional<std::string_view> {
    const auto found = root.find(name);
    return found == root.end() ? std::nullopt : std::optional(found->second);
  };
  std::vector<std::string> box;
  for (std::string& number : Split(attribute("viewBox").value_or(""), " ,%\t\n\v\f\r")) {
    if (!number.empty()) box.push_back(std::move(number));
  }
  const auto side = [&](std::string_view name, std::size_t index) {
    std::optional<double> length = LengthOf(attribute(name));
    if (!length && box.size() == 4) length = LengthOf(box[index]);
    if (!length)
      throw DataError("states no size: its root needs a width and height, or a view box");
    return std::ceil(*length);
  };
  return {side("width", 2), side("height", 3)};
}

/// The size to draw an SVG at: as large as fits into `size`, or else at the size that it states.
Vec2Int SizeToDraw(std::string_view text, Vec2Int size) {
  const glm::dvec2 stated = StatedSvgSize(text);
  const glm::dvec2 drawn = size.x > 0 && size.y > 0 ? glm::dvec2(size) : stated;
  RequireSane(drawn.x, drawn.y);
  return drawn;
}

/// The reader draws a picture at the size that it works out for itself unless it is given one, so
/// it is always given one, which no file can make too large.
Surface ReadSvg(std::string_view text, Vec2Int size) {
  const Vec2Int drawn = SizeToDraw(text, size);
  return Decode(text, [&](SDL_RWops* stream) {
#if __has_feature(address_sanitizer)
    // The reader leaks what it parsed of a root whose size it cannot read after all, which is
    // its own fault and the little that a file can make it lose. No suppression can name it, as
    // its frames are missing from the stacks that the leak check records.
    const __lsan::ScopedDisabler itsOwnLeak;
#endif
    return IMG_LoadSizedSVG_RW(stream, drawn.x, drawn.y);
  });
}

/// Where a picture is drawn: rows of colours, or of their alpha alone, with row 0 at the bottom.
struct Pixels {
  std::byte* bytes;
  int pixelBytes;  ///< 4 for colours, 1 for alpha.

  Pixels Row(std::size_t y, int width) const {
    return {bytes + y * width * pixelBytes, pixelBytes};
  }
};

/// Copies the decoder's picture over `size` pixels with row 0 at the bottom. Where the sizes
/// differ, each pixel takes the nearest one.
void CopyFlipped(const SDL_Surface& picture, Vec2Int size, Pixels pixels) {
  for (int y = 0; y < size.y; ++y) {
    const int sourceRow = picture.h - 1 - y * picture.h / size.y;
    const auto* row = reinterpret_cast<const Color32*>(static_cast<const char*>(picture.pixels) +
                                                       sourceRow * picture.pitch);
    std::byte* target = pixels.Row(y, size.x).bytes;
    if (picture.w == size.x && pixels.pixelBytes == sizeof(Color32)) {
      std::memcpy(target, row, size.x * sizeof(Color32));
      continue;
    }
    for (int x = 0; x < size.x; ++x) {
      const Color32 color = row[x * picture.w / size.x];
      if (pixels.pixelBytes == 1) {
        target[x] = std::byte{color.a};
      } else {
        std::memcpy(target + x * sizeof(Color32), &color, sizeof(Color32));
      }
    }
  }
}

/// Colours, as a bitmap holds them.
Pixels ColorsOf(std::span<Color32> colors) {
  return {reinterpret_cast<std::byte*>(colors.data()), sizeof(Color32)};
}

Bitmap ToBitmap(const SDL_Surface& picture) {
  Bitmap image{{picture.w, picture.h}, std::vector<Color32>(std::size_t(picture.w) * picture.h)};
  CopyFlipped(picture, image.size, ColorsOf(image.pixels));
  return image;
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

/// How a picture is cut into strips: their number, and the view box that each strip moves.
struct Strips {
  int count;
  Vec2 viewBox;
};

/// None for a picture that is small, or whose view box does not fill the size.
std::optional<Strips> StripsOf(std::string_view svg, Vec2Int size) {
  const int count = std::min({size.x * size.y / kPixelsPerStrip, kMaxStrips, size.y});
  const std::optional<Vec2> viewBox = count > 1 ? PlainViewBox(svg) : std::nullopt;
  const bool fillsSize = viewBox && std::abs(size.x * viewBox->y / viewBox->x - size.y) < 2;
  return fillsSize ? std::optional(Strips{count, *viewBox}) : std::nullopt;
}

/// The start of a strip's document: a root of the strip's size, and a group that places and scales
/// the picture so that its rows from `top` fill it.
std::string StripHead(Vec2 viewBox, Vec2Int size, int top, int rows) {
  const Vec2 scale = Vec2(size) / viewBox;
  return Format(R"svg(<svg width="{}" height="{}"><g transform="translate(0 {}) scale({} {})">)svg",
                size.x, rows, -top, scale.x, scale.y);
}

/// The first row, counted from the top, of a strip.
int StripTop(const Strips& strips, Vec2Int size, int index) {
  return size.y * index / strips.count;
}

/// Appends the picture with its root turned into a group: each "<svg" made "<g", and each "</svg>"
/// "</g>".
void AppendAsGroup(std::string& document, std::string_view svg) {
  for (std::size_t at = svg.find('<'); at != svg.npos; at = svg.find('<')) {
    document.append(svg.substr(0, at));
    svg.remove_prefix(at);
    const auto [from, to] = svg.starts_with("<svg")     ? std::pair("<svg", "<g")
                            : svg.starts_with("</svg>") ? std::pair("</svg>", "</g>")
                                                        : std::pair("<", "<");
    document.append(to);
    svg.remove_prefix(std::string_view(from).size());
  }
  document.append(svg);
}

/// Draws the strips one after another, each straight into its rows of `pixels`. Each strip reads
/// one document: its head, then the picture's root turned into a group. Only the head changes
/// from strip to strip, so that the text, about a megabyte for a full-screen background, is held
/// once beside the reader's own copy of it while the strips are read.
void DrawStrips(std::string svg, const Strips& strips, Vec2Int size, Pixels pixels) {
  constexpr std::string_view kEnd = "</g></svg>";
  // Room for the longest head, so that no head moves the document.
  constexpr std::size_t kHeadRoom = 160;
  std::string document;
  document.reserve(kHeadRoom + svg.size() + kEnd.size());
  AppendAsGroup(document, svg);
  document.append(kEnd);
  Release(svg);
  std::size_t headLength = 0;
  for (int i = 0; i < strips.count; ++i) {
    const int top = StripTop(strips, size, i);
    const int rows = StripTop(strips, size, i + 1) - top;
    const std::string head = StripHead(strips.viewBox, size, top, rows);
    document.replace(0, headLength, head);
    headLength = head.size();
    const Surface strip = ReadSvg(document, {0, 0});
    // Memory holds the rows from the bottom up.
    CopyFlipped(*strip, {size.x, rows}, pixels.Row(size.y - top - rows, size.x));
  }
}

/// The value of an attribute in a tag's text, where it is written in double quotes.
std::optional<std::string_view> AttributeOf(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
    const bool isWhole = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) &&
                         tag.substr(at + name.size()).starts_with("=\"");
    if (!isWhole) continue;
    const std::size_t start = at + name.size() + 2;
    const std::size_t end = tag.find('"', start);
    if (end != tag.npos) return tag.substr(start, end - start);
  }
  return std::nullopt;
}

/// Written as the reader reads it: a name only in lower case, and nothing around it.
bool IsWhiteOrNone(std::string_view value) {
  const std::string hex = ToLower(value);
  return value == "white" || value == "none" || hex == "#fff" || hex == "#ffffff" ||
         (value.starts_with("url(#") && value.ends_with(")"));
}

/// An attribute with space around its "=", which the search for a name would miss.
bool HasLooseAttribute(std::string_view tag) {
  for (std::size_t at = tag.find('='); at != tag.npos; at = tag.find('=', at + 1)) {
    const bool isLoose =
        (at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]))) ||
        (at + 1 < tag.size() && std::isspace(static_cast<unsigned char>(tag[at + 1])));
    if (isLoose) return true;
  }
  return false;
}

/// Where the markup that opens at `start` ends, past its last character; npos when the text ends
/// first. A quoted value, or the bracketed part of a declaration, may hold a '>'.
std::size_t EndOfMarkup(std::string_view text, std::size_t start) {
  constexpr std::pair<std::string_view, std::string_view> kDelimited[] = {
      {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
  for (const auto& [opening, closing] : kDelimited) {
    if (!text.substr(start).starts_with(opening)) continue;
    const std::size_t end = text.find(closing, start + opening.size());
    return end == text.npos ? end : end + closing.size();
  }
  char quote = 0;
  bool isInBrackets = false;
  for (std::size_t at = start + 1; at < text.size(); ++at) {
    const char c = text[at];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[' || c == ']') {
      isInBrackets = c == '[';
    } else if (c == '>' && !isInBrackets) {
      return at + 1;
    }
  }
  return text.npos;
}

void AppendNumber(std::string& bytes, std::uint32_t number) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(number >> shift));
}

/// A chunk of a PNG file: the length of its data, its type, the data, and their check.
void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
  AppendNumber(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png.append(type).append(data);
  const auto* checked = reinterpret_cast<const Bytef*>(&png[start]);
  AppendNumber(png, crc32(0, checked, png.size() - start));
}

/// A PNG file's rows from the top, each taken from its left neighbour, packed one at a time so that
/// a large picture needs no second copy of its pixels.
std::string PackedRows(const Bitmap& image) {
  z_stream stream{};
  deflateInit(&stream, Z_DEFAULT_COMPRESSION);
  std::string packed;
  constexpr int kSubtractLeft = 1;
  std::vector<Bytef> row(1 + std::size_t(image.size.x) * sizeof(Color32));
  for (int y = image.size.y - 1; y >= 0; --y) {
    const auto* bytes =
        reinterpret_cast<const Bytef*>(&image.pixels[std::size_t(y) * image.size.x]);
    row[0] = kSubtractLeft;
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
      row[i + 1] =
          static_cast<Bytef>(bytes[i] - (i >= sizeof(Color32) ? bytes[i - sizeof(Color32)] : 0));
    }
    stream.next_in = row.data();
    stream.avail_in = static_cast<uInt>(row.size());
    Deflate(stream, packed, y == 0 ? Z_FINISH : Z_NO_FLUSH);
  }
  deflateEnd(&stream);
  return packed;
}

}  // namespace

Bitmap Bitmap::FromPng(std::string_view bytes) {
  RequireSanePng(bytes);
  return ToBitmap(*Decode(bytes, IMG_LoadPNG_RW));
}

Bitmap Bitmap::FromSvg(std::string_view text, Vec2Int size) {
  RequireWholeSvg(text);
  const std::optional<Strips> strips = StripsOf(text, size);
  if (!strips) return ToBitmap(*ReadSvg(text, size));
  RequireSane(size.x, size.y);
  Bitmap whole{size, std::vector<Color32>(std::size_t(size.x) * size.y)};
  DrawStrips(std::string(text), *strips, size, ColorsOf(whole.pixels));
  return whole;
}

void Bitmap::DrawSvg(std::string text, Vec2Int size, std::span<std::byte> pixels, int pixelBytes) {
  if (pixelBytes != 1 && pixelBytes != int(sizeof(Color32))) {
    throw std::invalid_argument(Format("{} bytes are no pixel of colour or alpha", pixelBytes));
  }
  if (size.x <= 0 || size.y <= 0 ||
      std::ssize(pixels) != std::int64_t(size.x) * size.y * pixelBytes) {
    throw std::invalid_argument(
        Format("{} bytes do not hold a picture of {}", pixels.size(), size));
  }
  RequireWholeSvg(text);
  RequireSane(size.x, size.y);
  const Pixels target{pixels.data(), pixelBytes};
  if (const std::optional<Strips> strips = StripsOf(text, size)) {
    return DrawStrips(std::move(text), *strips, size, target);
  }
  CopyFlipped(*ReadSvg(text, size), size, target);
}

void Bitmap::RequireWholeSvg(std::string_view text) {
  std::vector<std::string_view> open;
  int elements = 0;
  for (std::size_t start = text.find('<'); start != text.npos; start = text.find('<', start)) {
    const std::size_t end = EndOfMarkup(text, start);
    if (end == text.npos) throw DataError("is cut short, inside a tag");
    const std::string_view markup = text.substr(start + 1, end - start - 2);
    start = end;
    if (markup.starts_with('!') || markup.starts_with('?')) continue;
    const bool isClosing = markup.starts_with('/');
    const std::string_view rest = markup.substr(isClosing ? 1 : 0);
    const std::string_view name = rest.substr(0, rest.find_first_of(" \t\r\n/"));
    if (!isClosing) {
      if (++elements > kMaxSvgElements) {
        throw DataError(
            Format("has more than the {} elements that a picture may", kMaxSvgElements));
      }
      if (!markup.ends_with('/')) open.push_back(name);
    } else if (open.empty() || open.back() != name) {
      throw DataError(Format("closes <{}> where it is not open", name));
    } else {
      open.pop_back();
    }
  }
  if (!open.empty()) throw DataError(Format("is cut short: <{}> is never closed", open.back()));
}

Vec2Int Bitmap::SvgSize(std::string_view text) { return SizeToDraw(text, {0, 0}); }

bool Bitmap::PaintsInWhiteOnly(std::string_view text) {
  // A shape with no fill of its own may inherit one, but is taken for the default black.
  static const std::set<std::string_view> kFilled = {"path",    "rect",     "circle", "ellipse",
                                                     "polygon", "polyline", "text",   "tspan"};
  static const std::set<std::string_view> kRefused = {"style",         "image",   "filter",
                                                      "foreignObject", "pattern", "mask"};
  bool hasSvg = false;
  for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    if (text.substr(open).starts_with("<!--")) {
      open = text.find("-->", open);
      if (open == text.npos) return false;
      continue;
    }
    const std::size_t close = text.find('>', open);
    if (close == text.npos) return false;
    const std::string_view tag = text.substr(open + 1, close - open - 1);
    if (tag.starts_with('/') || tag.starts_with('?') || tag.starts_with('!')) continue;
    const std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n/"));
    hasSvg |= name == "svg";
    if (kRefused.contains(name) || tag.find("='") != tag.npos || HasLooseAttribute(tag) ||
        AttributeOf(tag, "style") || AttributeOf(tag, "color")) {
      return false;
    }
    for (const std::string_view paint : {"fill", "stroke", "stop-color", "flood-color"}) {
      const std::optional<std::string_view> value = AttributeOf(tag, paint);
      if (value && !IsWhiteOrNone(*value)) return false;
    }
    if (kFilled.contains(name) && !AttributeOf(tag, "fill")) return false;
    if (name == "stop" && !AttributeOf(tag, "stop-color")) return false;
  }
  return hasSvg;
}

std::string Bitmap::ToPng() const {
  std::string png;
  if (pixels.empty()) return png;
  png = "\x89PNG\r\n\x1a\n";
  std::string header;
  AppendNumber(header, size.x);
  AppendNumber(header, size.y);
  // 8 bits a channel, in colour with alpha, not interlaced.
  header.append({8, 6, 0, 0, 0});
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", PackedRows(*this));
  AppendChunk(png, "IEND", "");
  return png;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  if (pixels.empty()) throw FileError(path.string() + ": there is no picture to save");
  Files::Write(path, ToPng());
}

}  // namespace sandfin
