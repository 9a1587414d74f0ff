#include "engine/render/picture_cache.h"

#include "engine/core/deflate.h"
#include "engine/core/log.h"
#include "engine/core/sha256.h"
#include "engine/core/text.h"
#include "engine/platform/data_cache.h"

namespace sandfin::PictureCache {
namespace {

/// Changes when the way of drawing pictures does, so that no older entry is read.
constexpr std::string_view kVersion = "1";

/// On disk: this, the key of the entry and the digest of its pixels, both in hexadecimal, and then
/// the pixels compressed. One under the name of another, as a file moved or copied there is, holds
/// the wrong key.
constexpr std::string_view kMagic = "SFP2";
constexpr std::size_t kHexLength = 64;
constexpr std::size_t kHeaderLength = kMagic.size() + 2 * kHexLength;

/// What entries of an earlier form begin with: those are drawn again and replaced without a word.
constexpr std::string_view kEarlierMagic = "SFPC";

/// What the entries may take of the disk: a few window sizes' worth of the pack's pictures.
constexpr std::uintmax_t kLargestCache = 64 << 20;

/// Made as the program starts, so that its room can be given up before the first picture.
DataCache entries("picture_cache", kLargestCache);

std::string_view AsText(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<std::vector<std::byte>> Unpack(std::string_view entry, std::string_view key,
                                             std::size_t byteCount) {
  if (entry.size() <= kHeaderLength || !entry.starts_with(kMagic)) return std::nullopt;
  if (entry.substr(kMagic.size(), kHexLength) != key) return std::nullopt;
  std::vector<std::byte> pixels(byteCount);
  uLongf length = byteCount;
  const auto* packed = reinterpret_cast<const Bytef*>(entry.data() + kHeaderLength);
  const int result = uncompress(reinterpret_cast<Bytef*>(pixels.data()), &length, packed,
                                entry.size() - kHeaderLength);
  if (result != Z_OK || length != byteCount) return std::nullopt;
  const std::string_view digest = entry.substr(kMagic.size() + kHexLength, kHexLength);
  if (Sha256Hex(AsText(pixels)) != digest) return std::nullopt;
  return pixels;
}

}  // namespace

std::string KeyOf(std::string_view svg, Vec2Int size, int pixelBytes) {
  return DataCache::KeyOf({kVersion, svg, Format("{}x{}x{}", size.x, size.y, pixelBytes)});
}

std::optional<std::vector<std::byte>> Load(const std::string& key, std::size_t byteCount) {
  // The pixels packed take no more than this, whatever they are.
  const std::optional<std::string> entry =
      entries.Read(key, kHeaderLength + compressBound(byteCount));
  if (!entry) return std::nullopt;
  std::optional<std::vector<std::byte>> pixels = Unpack(*entry, key, byteCount);
  if (!pixels && !entry->starts_with(kEarlierMagic)) {
    Log::Warning(
        "[picture_cache] The entry {} is not the picture kept under its name; it is "
        "drawn again",
        key);
  }
  return pixels;
}

std::string EntryOf(const std::string& key, std::span<const std::byte> pixels) {
  std::string entry = Format("{}{}{}", kMagic, key, Sha256Hex(AsText(pixels)));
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
  if (!entry.empty()) entries.Write(key, entry);
}

}  // namespace sandfin::PictureCache
