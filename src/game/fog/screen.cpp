/*
 * Hands the fog map, the camera and the chosen look to a shader, then lays the result over the
 * camera's picture. For each execution the pass copies the resolved volume settings into a drawer
 * that it keeps, and calls `Render`. That looks up the team's map and passes everything on through
 * virtual setters, so the sums do not depend on what does the drawing. `Setup` must come before
 * `Render`, because the final step reads the context.
 */
#include "game/fog/screen.h"

#include "engine/render/graphics.h"
#include "game/fog/add_ons.h"
#include "game/fog/manager.h"
#include "game/fog/shader_ids.h"
#include "game/fog/utils.h"

namespace sandfin::FoW {
namespace {

/// Soft fog has no fine detail, so it is worked out for this many rows of pixels at most, which is
/// what makes it affordable on a software driver.
constexpr float kSoftFogRows = 144;

}  // namespace

void FogOfWarScreen::Describe(Type<FogOfWarScreen>& type) {
  using Self = FogOfWarScreen;
  type.Field("team", &Self::team)
      .Field("fogFarPlane", &Self::fogFarPlane)
      .Field("outsideFogStrength", &Self::outsideFogStrength)
      .Field("minFogHeight", &Self::minFogHeight)
      .Field("maxFogHeight", &Self::maxFogHeight)
      .Field("style", &Self::style)
      .Field("fogColor", &Self::fogColor)
      .Field("partialFogAmount", &Self::partialFogAmount)
      .Field("fogColorTexture", &Self::fogColorTexture)
      .Field("fogTextureScreenSpace", &Self::fogTextureScreenSpace)
      .Field("fogColorTextureScale", &Self::fogColorTextureScale)
      .Field("fogColorTextureHeight", &Self::fogColorTextureHeight);
}

void FogOfWarPostProcessManager::Render() {
  const Ref<FogOfWarManager> manager = FogOfWarManager::GetTeam(team);
  if (!manager) return Log::Warning("No FogOfWar team found: {}", team);
  // Without a texture there is nothing to sample yet, so the picture stays as it is.
  if (!manager->_pFogTexture()) return;

  // A clear-fog camera's picture takes the place of the colour texture. This overwrites the public
  // fields, so they must be set afresh before the next call, as `Execute` does; otherwise the
  // picture would stay in use after the component is gone.
  const Ref<FogOfWarClearFog> clearFog = camera->GetComponent<FogOfWarClearFog>();
  if (clearFog && clearFog->targetCamera && clearFog->targetCamera->targetTexture) {
    fogColorTexture = clearFog->targetCamera->targetTexture;
    fogTextureScreenSpace = true;
  }
  SetMap(*manager);
  SetView();
  SetLook();
  BlitToScreen();
}

void FogOfWarPostProcessManager::SetMap(const FogOfWarManager& manager) {
  const FoWIDs& ids = FoWIDs::instance();
  // The filter belongs to the manager's own texture, not to the material, so it is set on each
  // render to suit this style.
  manager._pFogTexture()->filter =
      style == FogOfWarStyle::Point ? TextureFilter::Point : TextureFilter::Bilinear;
  SetTexture(ids.fogTex, manager._pFogTexture());
  SetVector(ids.fogTextureSize, Vec4(manager._mapResolution, 0, 0));
  SetFloat(ids.mapSize, manager._mapSize);
  SetVector(ids.mapOffset, Vec4(manager._mapOffset, 0, 0));
  // The other planes are switched off as well, since the material outlives the frame and would
  // keep an earlier plane's keyword.
  for (const auto& [value, name] : EnumMembers<eFogOfWarPlane>()) {
    SetKeyword("PLANE_" + name, value == static_cast<int>(manager.plane));
  }
}

void FogOfWarPostProcessManager::SetView() {
  const FoWIDs& ids = FoWIDs::instance();
  // Together with the inverse projection, this leads from clip space back to the world.
  SetMatrix(ids.inverseView, camera->CameraToWorld());
  SetMatrix(ids.inverseProj, glm::inverse(camera->Projection()));
  SetVector(ids.cameraWorldPosition, Vec4(camera->GetTransform().Position(), 0));
  SetFloat(ids.stereoSeparation, 0);
  SetKeyword("CAMERA_PERSPECTIVE", !camera->orthographic);
  SetKeyword("CAMERA_ORTHOGRAPHIC", camera->orthographic);
}

void FogOfWarPostProcessManager::SetLook() {
  const FoWIDs& ids = FoWIDs::instance();
  SetColor(ids.mainFogColor, fogColor);
  SetFloat(ids.partialFogAmount, partialFogAmount);
  SetFloat(ids.outsideFogStrength, outsideFogStrength);
  SetVector(ids.fogHeightRange, {fogHeightMin, fogHeightMax, 0, 0});
  SetKeyword("FOGFARPLANE", fogFarPlane);
  // `Linear` turns on both the default and the soft keyword, `Point` the default alone, and `SDF`
  // neither of them.
  SetKeyword("STYLE_DEFAULT", style != FogOfWarStyle::SDF);
  SetKeyword("STYLE_SDF", style == FogOfWarStyle::SDF);
  SetKeyword("STYLE_SOFT", style == FogOfWarStyle::Linear);
  // Exactly one of these three is on, whatever the texture and the flag are.
  SetKeyword("FOG_COLORED", !fogColorTexture);
  SetKeyword("FOG_TEXTURED_WORLD", fogColorTexture && !fogTextureScreenSpace);
  SetKeyword("FOG_TEXTURED_SCREEN", fogColorTexture && fogTextureScreenSpace);
  if (!fogColorTexture) return;
  // World-space coordinates run past the edge of the texture, so it has to tile.
  if (!fogTextureScreenSpace) fogColorTexture->wrap = TextureWrap::Repeat;
  SetTexture(ids.fogColorTex, fogColorTexture);
  SetVector(ids.fogColorTexScale, {fogColorTextureScale, fogColorTextureHeight, 0, 0});
}

FogOfWarScreenManager::FogOfWarScreenManager()
    : _material(FogOfWarUtils::FindShader("Hidden/FogOfWarScreen")) {}

void FogOfWarScreenManager::BlitToScreen() {
  if (!_material.shader) return;
  const Vec2 size = _context->PictureSize();
  // A screen-space texture has detail that a smaller target would lose, so it is drawn at full
  // size. The keyword is the one `SetLook` has just set.
  const bool isSoft =
      style == FogOfWarStyle::Linear && !_material.HasKeyword("FOG_TEXTURED_SCREEN");
  // A picture of 1920 by 1080 gives 144 / 1080, so the fog is drawn at 256 by 144. The limit of 1
  // keeps a small picture from being scaled up.
  const float scale = isSoft ? std::min(kSoftFogRows / size.y, 1.F) : 1;
  const Vec2Int fogSize = glm::round(size * scale);
  const std::shared_ptr<RenderTexture> fog = RenderTexture::Temporary(fogSize);

  // The depth is asked for at the fog's size, so that both have the same pixels.
  _material.SetTexture("_CameraDepthTexture", _context->Depth(fogSize));
  Graphics::Blit(nullptr, fog.get(), &_material);
  _context->Overlay(*fog);

  // Temporary targets go back to their pool only when nothing holds them.
  _material.textures.clear();
}

bool FogOfWarScreenPass::IsNeeded(const Camera& camera) const {
  return camera.postProcessing && Volume::Resolve<FogOfWarScreen>()->IsActive();
}

void FogOfWarScreenPass::Execute(PassContext& context) {
  const std::shared_ptr<const FogOfWarScreen> screen = Volume::Resolve<FogOfWarScreen>();
  // Made once and then reused, so the shader is looked up a single time. The context is handed
  // over on every call, since the pointer kept from the last one may no longer be valid.
  FogOfWarScreenManager& fog = _postProcess ? *_postProcess : _postProcess.emplace();
  fog.Setup(context);
  fog.team = screen->team.value;
  fog.camera = context.camera;
  fog.style = screen->style.value;
  fog.fogFarPlane = screen->fogFarPlane.value;
  fog.outsideFogStrength = screen->outsideFogStrength.value;
  fog.fogHeightMin = screen->minFogHeight.value;
  fog.fogHeightMax = screen->maxFogHeight.value;
  fog.fogColor = screen->fogColor.value;
  fog.partialFogAmount = screen->partialFogAmount.value;
  fog.fogColorTexture = screen->fogColorTexture.value;
  fog.fogTextureScreenSpace = screen->fogTextureScreenSpace.value;
  fog.fogColorTextureScale = screen->fogColorTextureScale.value;
  fog.fogColorTextureHeight = screen->fogColorTextureHeight.value;
  fog.Render();
}

}  // namespace sandfin::FoW
