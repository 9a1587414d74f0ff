#include "engine/render/picture_cache.h"

#include "engine/core/deflate.h"
#include "engine/core/sha256.h"
#include "engine/core/text.h"
#include "engine/platform/data_cache.h"

namespace sandfin::PictureCache {
namespace {

/// Changes when the way of drawing or of keeping pictures does, so that no older entry is read.
constexpr std::string_view kVersion = "1";

/// On disk: this, the digest of the pixels in hexadecimal, and then the pixels compressed.
constexpr std::string_view kMagic = "SFPC";
constexpr std::size_t kDigestLength = 64;

DataCache& Files() {
  static DataCache files("picture_cache");
  return files;
}

std::string_view AsText(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::string KeyOf(std::string_view svg, Vec2Int size, int pixelBytes) {
  return DataCache::KeyOf({kVersion, svg, Format("{}x{}x{}", size.x, size.y, pixelBytes)});
}

std::optional<std::vector<std::byte>> Load(const std::string& key, std::size_t byteCount) {
  const std::optional<std::string> entry = Files().Read(key);
  const std::size_t header = kMagic.size() + kDigestLength;
  if (!entry || entry->size() <= header || !entry->starts_with(kMagic)) return std::nullopt;
  std::vector<std::byte> pixels(byteCount);
  uLongf length = byteCount;
  const auto* packed = reinterpret_cast<const Bytef*>(entry->data() + header);
  const int result =
      uncompress(reinterpret_cast<Bytef*>(pixels.data()), &length, packed, entry->size() - header);
  if (result != Z_OK || length != byteCount) return std::nullopt;
  if (Sha256Hex(AsText(pixels)) != entry->substr(kMagic.size(), kDigestLength)) return std::nullopt;
  return pixels;
}

std::string EntryOf(std::span<const std::byte> pixels) {
  std::string entry = std::string(kMagic) + Sha256Hex(AsText(pixels));
  // The fastest level, as flat colours pack well at any. Packed into room that grows as it goes,
  // where room for the worst case would be about the pixels' size beside them.
  z_stream stream{};
  if (deflateInit(&stream, 1) != Z_OK) return {};
  stream.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(pixels.data()));
  stream.avail_in = static_cast<uInt>(pixels.size());
  Deflate(stream, entry, Z_FINISH);
  const bool isWhole = stream.avail_in == 0 && stream.total_in == pixels.size();
  deflateEnd(&stream);
  if (!isWhole) return {};
  // The entry waits to be written in its own size.
  entry.shrink_to_fit();
  return entry;
}

void Store(const std::string& key, std::string_view entry) {
  if (!entry.empty()) Files().Write(key, entry);
}

}  // namespace sandfin::PictureCache
