/*
 * Joins the renderer to the engine: it registers the types and loaders, and hooks visibility,
 * drawing, warm-up and clean-up to the scene and frame events. Nothing is drawn here; the work
 * happens when those events call back.
 */
#include "engine/registration.h"

#include "engine/core/json.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model.h"
#include "engine/render/outline.h"
#include "engine/render/pipeline.h"
#include "engine/render/quality.h"
#include "engine/render/svg_drawing.h"
#include "engine/render/volume.h"
#include "engine/render/warm_up.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace sandfin {

void RegisterRender() {
  RegisterTypes<Material, RenderTexture, PipelineSettings, QualitySettings>();
  RegisterTypes<Camera, Light, Environment, Volume>();
  RegisterTypes<MeshRenderer, SkinnedMeshRenderer, LineRenderer, TrailRenderer, Outline,
                BlobShadow>();

  Content::RegisterLoader(TypeOf<Texture>(), Texture::FromFile);
  Content::RegisterLoader(TypeOf<Shader>(), Shader::FromFile);
  Content::RegisterLoader(TypeOf<Model>(), Model::FromFile);
  Content::RegisterLoader(TypeOf<Mesh>(), Mesh::FromFile);
  // Keyed by file extension rather than by type, next to the loader that serves Model as an asset.
  Content::RegisterTreeImporter(".glb", Model::ImportTree);

  // Rasters are released here and in the draw phase, each time with the occasion that applies.
  Scenes::OnLoaded().Subscribe([](const std::string&, LoadSceneMode) {
    Texture::ReleaseRasters(Texture::Occasion::SceneLoad);
    Shader::ReleaseHiddenVariants();
  });
  FrameLoop::Add(Phase::BeforeFirstScene, WarmUp::Start);
  FrameLoop::Add(Phase::Layout, Renderer::UpdateVisibility);
  FrameLoop::Add(Phase::Draw, Texture::TakeDrawnPictures);
  FrameLoop::Add(Phase::Draw, Pipeline::DrawFrame);
  FrameLoop::Add(Phase::Draw, RenderTexture::ReleaseIdleTemporaries);
  FrameLoop::Add(Phase::Draw, WarmUp::LetGoOnceFinished);
  FrameLoop::Add(Phase::Draw, [] { Texture::ReleaseRasters(Texture::Occasion::Frame); });
  // One callback keeps the order fixed: the warm-up stops first, and graphics shuts down last,
  // after the drawings and the pipeline's settings have been dealt with.
  FrameLoop::Add(Phase::Shutdown, [] {
    WarmUp::Stop();
    SvgDrawing::Shutdown();
    Pipeline::SetActive(nullptr);
    Graphics::Shutdown();
  });
}

}  // namespace sandfin
