#include "engine/render/picture_cache.h"

#include "engine/core/deflate.h"
#include "engine/core/text.h"
#include "engine/platform/data_cache.h"

namespace sandfin::PictureCache {
namespace {

/// Changes when the way of drawing pictures does, so that no older entry is read.
constexpr std::string_view kVersion = "1";

/// What the entries may take of the disk: a few window sizes' worth of the pack's pictures.
constexpr std::uintmax_t kLargestCache = 64 << 20;

/// Made as the program starts, so that its room can be given up before the first picture. An entry
/// holds the pixels compressed; the entries of the two earlier forms are drawn again and replaced
/// without a word.
DataCache entries("picture_cache", "SFP3", kLargestCache, {"SFPC", "SFP2"});

}  // namespace

std::string KeyOf(std::string_view svg, Vec2Int size, int pixelBytes) {
  return DataCache::KeyOf({kVersion, svg, Format("{}x{}x{}", size.x, size.y, pixelBytes)});
}

std::optional<std::vector<std::byte>> Load(const std::string& key, std::size_t byteCount) {
  // The pixels packed take no more than this, whatever they are.
  const std::optional<std::string> packed = entries.Read(key, compressBound(byteCount));
  if (!packed) return std::nullopt;
  std::vector<std::byte> pixels(byteCount);
  uLongf length = byteCount;
  const int result = uncompress(reinterpret_cast<Bytef*>(pixels.data()), &length,
                                reinterpret_cast<const Bytef*>(packed->data()), packed->size());
  if (result == Z_OK && length == byteCount) return pixels;
  entries.Refuse(key, "does not hold a picture of its size");
  return std::nullopt;
}

std::string EntryOf(const std::string& key, std::span<const std::byte> pixels) {
  // The fastest level, as flat colours pack well at any. Packed into room that grows as it goes,
  // where room for the worst case would be about the pixels' size beside them.
  std::string packed;
  z_stream stream{};
  if (deflateInit(&stream, 1) != Z_OK) return {};
  stream.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(pixels.data()));
  stream.avail_in = static_cast<uInt>(pixels.size());
  Deflate(stream, packed, Z_FINISH);
  const bool isWhole = stream.avail_in == 0 && stream.total_in == pixels.size();
  deflateEnd(&stream);
  // The entry waits to be written in its own size.
  return isWhole ? entries.EntryOf(key, packed) : std::string();
}

void Store(const std::string& key, std::string_view entry) {
  if (!entry.empty()) entries.Write(key, entry);
}

}  // namespace sandfin::PictureCache
