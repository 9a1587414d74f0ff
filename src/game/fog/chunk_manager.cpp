/*
 * Moves a manager's square map over a grid of chunks, each half the map wide, so that four are
 * loaded at once. After the manager publishes its texture, the followed object's chunk is compared
 * with the loaded one. On a change the four quarters are copied out, the map is moved and rebuilt,
 * and its new quarters are filled from the stored list. Queries go to the manager for loaded
 * chunks, and to that list for others.
 */
#include "game/fog/chunk_manager.h"

#include <bit>

#include "game/fog/manager.h"

namespace sandfin::FoW {

using FogOfWarConversion::WorldToFogPlane3;

namespace {

const Vec3Int kQuarters[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};

}  // namespace

void FogOfWarChunkManager::Describe(Type<FogOfWarChunkManager>& type) {
  using Self = FogOfWarChunkManager;
  type.Field("followTransform", &Self::followTransform)
      .Field("rememberFog", &Self::rememberFog)
      .Field("verticalChunkSize", &Self::verticalChunkSize)
      .Field("verticalChunkOffset", &Self::verticalChunkOffset)
      .Field("mapOffset", &Self::mapOffset);
}

void FogOfWarChunkManager::OnCreate() {
  _pTeam = GetComponent<FogOfWarManager>();
  _mapResolution = _pTeam->_mapResolution.x;
}

void FogOfWarChunkManager::OnFirstFrame() {
  _mapResolution = _pTeam->_mapResolution.x;
  if (!CanPage()) {
    Log::Error(
        "FogOfWarChunkManager requires FogOfWar Map Resolution to be square and a power of 2!");
    return SetEnabled(false);
  }
  _pTeam->onRenderFogTexture.Subscribe(this, &FogOfWarChunkManager::OnRenderFog);
  ForceLoad();
}

// Both sides must still equal the size noted on the first frame, so a resolution changed later
// stops the paging too.
bool FogOfWarChunkManager::CanPage() const {
  return _pTeam && _pTeam->_mapResolution == Vec2Int(_mapResolution) && _mapResolution > 0 &&
         std::has_single_bit(static_cast<unsigned>(_mapResolution));
}

bool FogOfWarChunkManager::IsPaging() const { return followTransform && CanPage(); }

// Chunk n spans n to n + 1 half maps. On a map of 100, place 30 gives 55 / 50 = 1.1, rounded to 1,
// less 1: chunk 0, from 0 to 50. Exact borders round to even, so 0 falls to chunk -1 and 50 to
// chunk 1. With layers 10 high, height 5 is in layer 0, and -5 in -1 - 1 = -2.
Vec3Int FogOfWarChunkManager::ChunkAt(Vec3 point) const {
  const auto along = [size = _pTeam->_mapSize](float place) {
    return FloorToInt(std::nearbyint((place + size / 4) / (size / 2)) - 1);
  };
  // Layer -1 is never used, and saved chunks rely on that.
  const float height = point.z - verticalChunkOffset;
  return {along(point.x), along(point.y),
          FloorToInt(std::floor(height / verticalChunkSize) - (height < 0 ? 1 : 0))};
}

// Going back a quarter map gives the lowest of the four chunks and, with no `mapOffset`, keeps the
// object within a quarter map of the centre: on a map of 100, chunk 0 holds from 25 to 75, around
// 50.
Vec3Int FogOfWarChunkManager::FollowedChunk() const {
  const float back = _pTeam->_mapSize / 4;
  return ChunkAt(WorldToFogPlane3(followTransform->Position(), _pTeam->plane) -
                 Vec3(back, back, 0));
}

const FogOfWarChunk* FogOfWarChunkManager::FindChunk(Vec3Int coordinate) const {
  const auto found = std::ranges::find(_chunks, coordinate, &FogOfWarChunk::coordinate);
  return found == _chunks.end() ? nullptr : &*found;
}

void FogOfWarChunkManager::PairRows(Vec3Int quarter, std::span<FogValue> map, auto& chunk,
                                    const auto& visit) const {
  const int half = _mapResolution / 2;
  for (int y = 0; y < half; ++y) {
    // With 8 cells a side, the first row of quarter (1, 1) starts at 4 + 4 * 8 = 36.
    visit(map.subspan(quarter.x * half + (quarter.y * half + y) * _mapResolution, half),
          std::span(chunk).subspan(y * half, half));
  }
}

void FogOfWarChunkManager::ForceLoad() {
  if (!IsPaging()) return;
  _loadedChunk = FollowedChunk();
  _pTeam->_mapOffset = (Vec2(_loadedChunk) + 1.F) * _pTeam->_mapSize / 2.F + mapOffset;
  // The offset must be set before this, which builds the map anew from the manager, and the fog
  // written after it, into the new drawer.
  _pTeam->Reinitialize();
  _isMapLoaded = true;

  std::vector<FogValue> visible(_pTeam->_pMapPixelCount(), kFogged);
  std::vector<FogValue> partial = visible;
  const auto restore = [](auto onMap, auto stored) { std::ranges::copy(stored, onMap.begin()); };
  for (const Vec3Int& quarter : kQuarters) {
    const FogOfWarChunk* chunk = FindChunk(_loadedChunk + quarter);
    if (!chunk) continue;
    PairRows(quarter, visible, chunk->visibleData, restore);
    PairRows(quarter, partial, chunk->partialData, restore);
  }
  _pTeam->SetFogValues(eFogOfWarValueType::Visible, visible);
  _pTeam->SetFogValues(eFogOfWarValueType::Partial, partial);
  _pTeam->ManualUpdate(Time::Delta());
}

void FogOfWarChunkManager::StoreLoadedChunks(std::vector<FogOfWarChunk>& chunks) const {
  std::vector<FogValue> visible = _pTeam->GetDrawnValues(eFogOfWarValueType::Visible);
  std::vector<FogValue> partial = _pTeam->GetDrawnValues(eFogOfWarValueType::Partial);
  const auto store = [](auto onMap, auto stored) { std::ranges::copy(onMap, stored.begin()); };
  for (const Vec3Int& quarter : kQuarters) {
    const Vec3Int coordinate = _loadedChunk + quarter;
    auto chunk = std::ranges::find(chunks, coordinate, &FogOfWarChunk::coordinate);
    if (chunk == chunks.end()) {
      const std::vector<FogValue> blank(ValuesPerChunk());
      chunk = chunks.insert(chunk, {coordinate, blank, blank});
    }
    PairRows(quarter, visible, chunk->visibleData, store);
    PairRows(quarter, partial, chunk->partialData, store);
  }
}

void FogOfWarChunkManager::OnRenderFog() {
  // `ForceLoad` can publish and so raise this event again; by then the chunks match, and the inner
  // call ends here.
  if (!IsPaging() || FollowedChunk() == _loadedChunk) return;
  // Storing needs the old `_loadedChunk` and drawer, which `ForceLoad` replaces. Clearing comes
  // last, so quarters shared by the old and new map survive even when nothing is remembered.
  StoreLoadedChunks(_chunks);
  ForceLoad();
  if (!rememberFog) Clear();
}

FogValue FogOfWarChunkManager::GetFogValue(eFogOfWarValueType type, Vec3 position) const {
  const Vec3 point = WorldToFogPlane3(position, _pTeam->plane);
  const Vec3Int coordinate = ChunkAt(point);
  for (const Vec3Int& quarter : kQuarters) {
    if (coordinate == _loadedChunk + quarter) return _pTeam->GetFogValue(type, position);
  }
  const FogOfWarChunk* chunk = FindChunk(coordinate);
  if (!chunk || chunk->partialData.empty()) return kFogged;

  // A point on a border may belong to either neighbour, and so lie just outside this one.
  const int half = _mapResolution / 2;
  const Vec2 cell = FogOfWarConversion::WorldSizeToFogSize(
      Vec2(point) - Vec2(coordinate) * _pTeam->_mapSize / 2.F, Vec2Int(_mapResolution),
      _pTeam->_mapSize);
  const auto within = [&](float place) { return Clamp(FloorToInt(place), 0, half - 1); };
  return chunk->partialData[within(cell.x) + within(cell.y) * half];
}

}  // namespace sandfin::FoW
