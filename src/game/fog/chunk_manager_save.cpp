/*
 * Turns the chunks into bytes and back. After a version byte come the values per chunk and the
 * chunk count, then for each chunk three coordinates, the partial values and the visible values,
 * with a length before each list. Saving works on a copy of the list with the loaded quarters
 * brought up to date. Loading reads the whole list before it replaces the current one, then
 * refills the map.
 */
#include "game/fog/chunk_manager.h"

namespace sandfin::FoW {
namespace {

constexpr int kMostChunks = 99999;

using Bytes = std::vector<std::uint8_t>;

// Lowest byte first: 0x01020304 becomes 04 03 02 01.
void WriteInt(Bytes& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(value >> shift & 0xFF);
}

void WriteValues(Bytes& bytes, const Bytes& values) {
  WriteInt(bytes, values.size());
  bytes.insert(bytes.end(), values.begin(), values.end());
}

/// Takes fields off the front of some bytes, and throws `DataError` where those run out.
class ChunkReader {
 public:
  explicit ChunkReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

  std::span<const std::uint8_t> Take(int count) {
    if (count < 0 || count > std::ssize(_rest)) {
      throw DataError(Format("FogOfWarChunkManager cannot read {} bytes where {} are left.", count,
                             _rest.size()));
    }
    return std::exchange(_rest, _rest.subspan(count)).first(count);
  }

  int Int() {
    const std::span b = Take(4);
    // The top byte is widened to unsigned, since shifting it by 24 as an int could overflow; four
    // bytes of 255 come back as -1.
    return static_cast<int>(b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24);
  }

  Bytes Values() {
    const std::span values = Take(Int());
    return {values.begin(), values.end()};
  }

 private:
  std::span<const std::uint8_t> _rest;
};

std::vector<FogOfWarChunk> ReadChunks(ChunkReader reader, int valuesPerChunk) {
  if (const int version = reader.Take(1)[0]; version != FogOfWarChunkManager::VERSION) {
    throw DataError(Format("Invalid FogOfWarChunkManager version (got {}, expected {}).", version,
                           int{FogOfWarChunkManager::VERSION}));
  }
  if (reader.Int() != valuesPerChunk) {
    throw DataError(
        "FogOfWarChunkManager valuesPerChunk is different. This is probably due to the "
        "FogOfWarTeam having a different map resolution.");
  }
  const int count = reader.Int();
  if (count < 0 || count > kMostChunks) {
    throw DataError(Format("FogOfWarChunkManager recieved an invalid chunk count: {}", count));
  }

  std::vector<FogOfWarChunk> chunks;
  for (int i = 0; i < count; ++i) {
    FogOfWarChunk chunk;
    for (int axis = 0; axis < 3; ++axis) chunk.coordinate[axis] = reader.Int();
    chunk.partialData = reader.Values();
    chunk.visibleData = reader.Values();
    // A chunk of the wrong size is dropped and reading goes on, since its length fields have
    // already led past it.
    if (chunk.partialData.size() == valuesPerChunk && chunk.visibleData.size() == valuesPerChunk) {
      chunks.push_back(std::move(chunk));
    }
  }
  return chunks;
}

}  // namespace

// With a resolution of 128 a chunk has 4096 values and takes 12 + 2 * (4 + 4096) = 8212 bytes,
// after a header of 9.
std::vector<std::uint8_t> FogOfWarChunkManager::Save() const {
  std::vector<FogOfWarChunk> chunks = _chunks;
  if (_isMapLoaded && CanPage()) StoreLoadedChunks(chunks);

  Bytes bytes{VERSION};
  WriteInt(bytes, ValuesPerChunk());
  WriteInt(bytes, chunks.size());
  for (const FogOfWarChunk& chunk : chunks) {
    for (int axis = 0; axis < 3; ++axis) WriteInt(bytes, chunk.coordinate[axis]);
    WriteValues(bytes, chunk.partialData);
    WriteValues(bytes, chunk.visibleData);
  }
  return bytes;
}

bool FogOfWarChunkManager::Load(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return false;
  try {
    _chunks = ReadChunks(ChunkReader(bytes), ValuesPerChunk());
  } catch (const DataError& error) {
    Log::Warning(error.what());
    return false;
  }
  // Does nothing while no object is followed; the chunks then wait in the list.
  ForceLoad();
  return true;
}

}  // namespace sandfin::FoW
