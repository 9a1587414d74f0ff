/*
 * Repaints a minimap in every late frame, one pixel to a fog cell. The manager's visible and
 * partial values are fetched first, then blended into `_pixels`, then covered with icons, and the
 * finished buffer is uploaded to the texture that the raw image shows. The value arrays and
 * `_pixels` share one row-by-row index.
 */
#include "game/fog/minimap.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/raw_image.h"
#include "game/fog/manager.h"
#include "game/fog/revealer.h"
#include "game/fog/utils.h"

namespace sandfin::FoW {

// The pixel and value buffers are left out, as `CreateTexture` sizes them again.
void FogOfWarMinimap::Describe(Type<FogOfWarMinimap>& type) {
  using Self = FogOfWarMinimap;
  type.Field("team", &Self::team)
      .Field("fogColor", &Self::fogColor)
      .Field("partialColor", &Self::partialColor)
      .Field("visibleColor", &Self::visibleColor)
      .Field("unitColor", &Self::unitColor)
      .Field("enemyColor", &Self::enemyColor)
      .Field("cameraColor", &Self::cameraColor)
      .Field("opponentMinFogStrength", &Self::opponentMinFogStrength)
      .Field("camera", &Self::camera)
      .Field("iconSize", &Self::iconSize)
      .Field("aspectRatioFitter", &Self::aspectRatioFitter);
}

void FogOfWarMinimap::OnLateFrame() {
  const Ref<FogOfWarManager> manager = FogOfWarManager::GetTeam(team);
  // Without a manager the last picture stays.
  if (!manager) return;
  if (!_texture || _texture->Size() != manager->_mapResolution) {
    // This also sizes the arrays that the calls below fill; `GetFogValues` throws on one smaller
    // than the map.
    CreateTexture(manager->_mapResolution);
  }
  manager->GetFogValues(eFogOfWarValueType::Visible, _fogVisibleValues);
  manager->GetFogValues(eFogOfWarValueType::Partial, _fogPartialValues);
  // The fog overwrites every pixel, so icons drawn earlier would be lost.
  DrawFog();
  DrawIcons(*manager);
  _texture->SetPixels(std::as_bytes(std::span(_pixels)));
}

void FogOfWarMinimap::CreateTexture(Vec2Int size) {
  _texture = std::make_shared<Texture>(size);
  _texture->SetName("FogOfWarMinimap");
  _pixels.resize(_texture->Size().x * _texture->Size().y);
  _fogVisibleValues.resize(_pixels.size());
  _fogPartialValues.resize(_pixels.size());
  // The image holds its own pointer, so it needs the new texture whenever the size changes.
  if (const Ref<RawImage> image = GetComponent<RawImage>()) image->texture = _texture;
  // The cast avoids integer division, which would turn 128 by 256 into 0 instead of 0.5.
  if (aspectRatioFitter) aspectRatioFitter->SetAspectRatio(static_cast<float>(size.x) / size.y);
}

void FogOfWarMinimap::DrawFog() {
  // Clamping comes first, or a channel above 1 would wrap when narrowed to a byte.
  const auto byte = [](float share) -> std::uint8_t { return RoundToInt(255 * Clamp01(share)); };
  for (std::size_t i = 0; i < _pixels.size(); ++i) {
    // A cell explored but out of sight has visible 255 and partial 0: this step gives
    // `partialColor` and the next leaves it. A cell never seen has partial 255 and ends as
    // `fogColor`.
    const Color explored = Lerp(visibleColor, partialColor, _fogVisibleValues[i] / 255.F);
    const Color color = Lerp(explored, fogColor, _fogPartialValues[i] / 255.F);
    _pixels[i] = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
}

void FogOfWarMinimap::DrawIcons(const FogOfWarManager& manager) {
  const auto cellOf = [&](const Component& thing) {
    return manager.WorldPositionToFogPosition(thing.GetTransform().Position());
  };
  for (const Ref<FogOfWarRevealer>& unit : FogOfWarRevealer::registeredUnits()) {
    if (unit->team == team) {
      // No value exceeds `kFogged`, so the team's own units show in any fog.
      DrawIcon(cellOf(*unit), unitColor, kFogged);
    } else {
      DrawIcon(cellOf(*unit), enemyColor, FogOfWarUtils::ToFogValue(opponentMinFogStrength));
    }
  }
  // Drawn last, so the camera's square lies over the units'.
  if (camera) DrawIcon(cellOf(*camera), cameraColor, kFogged);
}

void FogOfWarMinimap::DrawIcon(Vec2Int cell, Color color, FogValue maxFog) {
  const Vec2Int size = _texture->Size();
  // A cell off the map is skipped, not drawn at the nearest edge.
  if (cell != glm::clamp(cell, Vec2Int(0), size - 1)) return;
  if (_fogVisibleValues[cell.x + cell.y * size.x] > maxFog) return;
  // An `iconSize` of 4 gives a reach of 1 and a square three cells wide; 2 gives one cell; 0 gives
  // -1, so the loops do not run.
  const int reach = iconSize / 2 - 1;
  const Vec2Int min = glm::max(cell - reach, 0), max = glm::min(cell + reach, size - 1);
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) _pixels[x + y * size.x] = Color32::From(color);
  }
}

}  // namespace sandfin::FoW
