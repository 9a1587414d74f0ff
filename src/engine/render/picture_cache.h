#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace sandfin::PictureCache {

// Drawn SVG pictures, kept in the data folder's "picture_cache" by the file's content and the
// size, so that a picture drawn before comes back as fast as a compressed file is read, in this run
// or the next. Each entry carries its own key and the digest of its packed pixels, and one that
// does not match either is never used. The folder is kept to a bound, the entries used least
// recently going first. Its calls may come from any thread.

/// Names the picture that the SVG text gives at a size, with so many bytes to a pixel.
std::string KeyOf(std::string_view svg, Vec2Int size, int pixelBytes);

/// The pixels kept under `key`, which must be `byteCount` bytes; none when nothing sound is.
std::optional<std::vector<std::byte>> Load(const std::string& key, std::size_t byteCount);

/// What is kept of the pixels under `key`, which `Store` writes; its packing takes tens of
/// milliseconds for a full-screen picture.
std::string EntryOf(const std::string& key, std::span<const std::byte> pixels);

void Store(const std::string& key, std::string_view entry);

}  // namespace sandfin::PictureCache
