#pragma once

#include <span>

#include "engine/scene/scene_object.h"
#include "game/fog/map.h"

namespace sandfin::FoW {

/// A quarter of the map, row by row.
struct FogOfWarChunk {
  Vec3Int coordinate{0};
  std::vector<FogValue> visibleData;
  std::vector<FogValue> partialData;
};

/// Beside a manager, moves its map along with an object in steps of half the map, and remembers the
/// fog that is left behind.
class FogOfWarChunkManager : public Component {
 public:
  static constexpr std::uint8_t VERSION = 0;

  static void Describe(Type<FogOfWarChunkManager>& type);

  /// Outside the four loaded chunks it gives the partial value, whatever the type.
  FogValue GetFogValue(eFogOfWarValueType type, Vec3 position) const;

  /// Puts the map around the followed object, and fills it from the stored chunks.
  void ForceLoad();

  /// Every chunk, in the format of docs/fog.md: the stored ones, and the four on the map as they
  /// are now.
  std::vector<std::uint8_t> Save() const;

  /// Bytes that are refused change nothing.
  bool Load(std::span<const std::uint8_t> bytes);
  void Clear() { _chunks.clear(); }

  Ref<Transform> followTransform;
  bool rememberFog = true;
  float verticalChunkSize = 10;
  float verticalChunkOffset = 0;
  Vec2 mapOffset{0};

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnRenderFog();

  int ValuesPerChunk() const { return _mapResolution * _mapResolution / 4; }
  bool CanPage() const;

  /// Whether the map follows an object.
  bool IsPaging() const;

  /// Takes plane coordinates and the height.
  Vec3Int ChunkAt(Vec3 point) const;
  Vec3Int FollowedChunk() const;
  const FogOfWarChunk* FindChunk(Vec3Int coordinate) const;
  /// Copies the four quarters of the map into their chunks of the list.
  void StoreLoadedChunks(std::vector<FogOfWarChunk>& chunks) const;

  /// Calls back with each row of a quarter of the map and the same row of a chunk.
  void PairRows(Vec3Int quarter, std::span<FogValue> map, auto& chunk, const auto& visit) const;

  std::vector<FogOfWarChunk> _chunks;
  Vec3Int _loadedChunk{0};    ///< The lowest of the four.
  bool _isMapLoaded = false;  ///< The map lies over the four chunks from `_loadedChunk`.
  int _mapResolution = 0;
  Ref<FogOfWarManager> _pTeam;
};

}  // namespace sandfin::FoW
