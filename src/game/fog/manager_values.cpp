/*
 * Answers queries about one team's fog and edits it between draws. Reads use `_fogValues` when it
 * is filled. Otherwise a whole-map read copies the drawer's cells into `_cachedFogValues`, a
 * single-cell read asks the team's revealers, and the two area measures warn and give 1. Edits go
 * to the drawer through `IdleDrawer` and leave `_fogValues` as it was.
 */
#include "game/fog/manager.h"
#include "game/fog/revealer.h"
#include "game/fog/shader_ids.h"
#include "game/fog/utils.h"

namespace sandfin::FoW {
namespace {

using Channel = FogValue Color32::*;

Channel ChannelOf(eFogOfWarValueType type) {
  const Channel visible = &Color32::r, partial = &Color32::g;
  return FogOfWarUtils::Choose(type, visible, partial);
}

// Only a shorter array is refused, before any cell is copied to or from it; a longer one passes.
void RequireWholeMap(const FogOfWarMap& map, std::span<const FogValue> values) {
  if (values.size() >= map.pixelCount) return;
  throw std::invalid_argument(
      Format("The fog has {} cells, but the array only {}.", map.pixelCount, values.size()));
}

}  // namespace

Vec2 FogOfWarManager::WorldToFog(Vec3 position) const {
  return FogOfWarConversion::WorldToFog(position, plane, _mapOffset, _mapResolution, _mapSize);
}

// The cell is not clamped: a position off the map gives a negative coordinate or one past the end,
// so callers clamp or reject it before indexing.
Vec2Int FogOfWarManager::WorldPositionToFogPosition(Vec3 position) const {
  return FogOfWarUtils::RoundToInt(WorldToFog(position));
}

FogValue FogOfWarManager::GetFogValue(eFogOfWarValueType type, Vec3 position) const {
  const Channel channel = ChannelOf(type);
  const Vec2Int cell = WorldPositionToFogPosition(position);
  if (!_fogValues.empty()) {
    const Vec2Int nearest = glm::clamp(cell, Vec2Int(0), _cachedMap.resolution - 1);
    return _fogValues[_cachedMap.IndexOf(nearest)].*channel;
  }
  // Revealers know what is in sight now, not what was seen before, so without stored values a
  // partial query can only answer fogged.
  if (type == eFogOfWarValueType::Partial) {
    Log::Warning(
        "Cannot call FogOfWarTeam.GetFogValue() with FogOfWarValueType.Partial when cpuFogValues "
        "is set to false.");
    return kFogged;
  }
  // Lower is clearer, so the minimum wins: 255, 180 and 40 give 40. A team without revealers stays
  // fogged.
  FogValue value = kFogged;
  for (const Ref<FogOfWarRevealer>& unit : FogOfWarRevealer::registeredUnits()) {
    if (!unit || unit->team != _team) continue;
    value = std::min(value, unit->GetVisibility(*this, _cachedMap, cell));
  }
  return value;
}

void FogOfWarManager::ReadCells(std::vector<Color32>& cells) {
  if (!_drawer) Reinitialize();
  // The fill reaches only cells that the resize adds; the others still hold the last read when
  // they go to the drawer.
  cells.resize(_cachedMap.pixelCount, {kFogged, kFogged, 0, 0});
  _drawer->GetValues(cells);
}

void FogOfWarManager::GetFogValues(eFogOfWarValueType type, std::span<FogValue> values) {
  const Channel channel = ChannelOf(type);
  if (_fogValues.empty()) ReadCells(_cachedFogValues);
  // This has to follow `ReadCells`, which may reinitialise and so change the cell count.
  RequireWholeMap(_cachedMap, values);
  // The member pointer is the operation, so each cell yields one byte. Entries past the last cell
  // keep their old content.
  std::ranges::transform(_fogValues.empty() ? _cachedFogValues : _fogValues, values.begin(),
                         channel);
}

std::vector<FogValue> FogOfWarManager::GetFogValues(eFogOfWarValueType type) {
  std::vector<FogValue> values(_pMapPixelCount());
  GetFogValues(type, values);
  return values;
}

std::vector<FogValue> FogOfWarManager::GetDrawnValues(eFogOfWarValueType type) {
  ReadCells(_cachedFogValues);
  // Sized after the read, because a reinitialise in `ReadCells` can change the count.
  std::vector<FogValue> values(_cachedFogValues.size());
  std::ranges::transform(_cachedFogValues, values.begin(), ChannelOf(type));
  return values;
}

void FogOfWarManager::SetFogValues(eFogOfWarValueType type, std::span<const FogValue> values) {
  FogOfWarDrawer& drawer = IdleDrawer();
  RequireWholeMap(_cachedMap, values);
  drawer.SetValues(type, values);
}

void FogOfWarManager::SetFog(eFogOfWarValueType type, const Bounds& box, FogValue value) {
  FogOfWarDrawer& drawer = IdleDrawer();
  const auto cell = [&](Vec3 corner) {
    // The upper limit is the resolution itself, since the rectangle's `max` is exclusive. With 128
    // cells over 128 units, a box from -10 to 10 gives 53 and 73, so cells 53 to 72 change.
    const Vec2 point = glm::clamp(WorldToFog(corner), Vec2(0), Vec2(_cachedMap.resolution));
    return glm::max(Vec2Int(FloorToInt(point.x), FloorToInt(point.y)), 0);
  };
  drawer.SetFog(type, {cell(box.min), cell(box.max)}, value);
}

void FogOfWarManager::SetAll(eFogOfWarValueType type, FogValue value) {
  IdleDrawer().SetAll(type, value);
}

float FogOfWarManager::VisibilityOfArea(eFogOfWarValueType type, const Bounds& box) const {
  if (_fogValues.empty()) {
    Log::Warning("Cannot call FogOfWarTeam.VisibilityOfArea() when cpuFogValues is set to false.");
    return 1;
  }
  const Channel channel = ChannelOf(type);
  const auto cell = [&](Vec3 corner) {
    return glm::clamp(WorldPositionToFogPosition(corner), Vec2Int(0), _cachedMap.resolution);
  };
  const Vec2Int min = cell(box.min), max = cell(box.max);
  // A box off the map, or so thin that both corners round to one cell, ends here, which also keeps
  // the division below from being by zero.
  if (min.x >= max.x || min.y >= max.y) return 1;
  double sum = 0;
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) sum += _fogValues[_cachedMap.IndexOf({x, y})].*channel;
  }
  return static_cast<float>(sum / kFogged / ((max.x - min.x) * (max.y - min.y)));
}

float FogOfWarManager::ExploredArea(int skip) const {
  if (_fogValues.empty()) {
    Log::Warning("Cannot call FogOfWarTeam.ExploredArea() when cpuFogValues is set to false.");
    return 1;
  }
  // A step of 0 would never end the loop.
  skip = std::max(skip, 1);
  double sum = 0;
  for (std::size_t i = 0; i < _fogValues.size(); i += skip) sum += _fogValues[i].g;
  // `sum * skip` lets each sample stand for the cells skipped after it. Four cells of 255, 255, 0
  // and 0 with a skip of 1 give 510 / 255 / 4 = 0.5, and so a result of 1.
  return static_cast<float>(2 * (1 - sum * skip / kFogged / _fogValues.size()));
}

void FogOfWarManager::GetVisibleUnits(int team, FogValue maxFog,
                                      std::vector<Ref<FogOfWarRevealer>>& units) const {
  for (const Ref<FogOfWarRevealer>& unit : FogOfWarRevealer::registeredUnits()) {
    if (!unit || unit->team != team) continue;
    const Vec3 position = unit->GetTransform().Position();
    // The comparison is strict, so a limit of 0 finds nobody. Without `_fogValues`, each lookup
    // goes through this team's revealers again.
    if (GetFogValue(eFogOfWarValueType::Visible, position) < maxFog) units.push_back(unit);
  }
}

void FogOfWarManager::ApplyToMaterial(Material& material, float outsideFogStrength) const {
  const FoWIDs& ids = FoWIDs::instance();
  material.SetTexture(ids.fogTex, _fogTexture);
  material.SetVector(ids.fogTextureSize, Vec4(_mapResolution, 0, 0));
  material.SetFloat(ids.mapSize, _mapSize);
  material.SetVector(ids.mapOffset, Vec4(_mapOffset, 0, 0));
  material.SetFloat(ids.outsideFogStrength, outsideFogStrength);
  for (const auto& [value, name] : EnumMembers<eFogOfWarPlane>()) {
    // Setting the keywords of the other planes to false clears the one left by an earlier plane.
    material.SetKeyword("PLANE_" + name, value == static_cast<int>(plane));
  }
}

}  // namespace sandfin::FoW
