#include "engine/render/pipeline.h"

#include "engine/platform/display.h"
#include "engine/platform/window.h"
#include "engine/render/device.h"
#include "engine/render/lighting.h"
#include "engine/render/multisample_target.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {

Vec2Int PassContext::PictureSize() const { return _picture ? _picture->Size() : Display::Size(); }

std::shared_ptr<Texture> PassContext::Depth(Vec2Int size) {
  if (_depth) return _depth;
  if (!_depthCopy || _depthCopy->Size() != size) {
    _depthCopy = RenderTexture::Temporary(size, TextureFormat::RGBA8, /*hasDepth=*/true);
    Graphics::CopyDepth(_picture, *_depthCopy);
  }
  return _depthCopy->DepthTexture();
}

void PassContext::Overlay(const Texture& layer) const {
  Graphics::Blit(&layer, _picture, &Graphics::FlatMaterial());
}

void PipelineSettings::Describe(Type<PipelineSettings>& type) {
  type.Field("allowAntiAliasing", &PipelineSettings::allowAntiAliasing)
      .Field("renderScale", &PipelineSettings::renderScale)
      .Field("features", &PipelineSettings::features);
}

namespace Pipeline {
namespace {

constexpr int kFramesBeforeCompilerGoes = 30;
/// Behind a cover, a renderer is drawn for the first time only while the frame's logic and drawing
/// have taken less than this, so that the cover's own picture keeps its pace.
constexpr double kUnseenDrawMilliseconds = 8;

std::shared_ptr<PipelineSettings> active;
std::optional<MultisampleTarget> multisample;
Ref<Camera> cover;
std::int64_t coveredFrame = -1;
/// Whether a cover is drawn to the screen in this frame.
bool isCovered = false;
/// Whether what is drawn to the screen now is to be covered later in the frame.
bool isUnderCover = false;
Stopwatch drawing;  ///< Since this frame's drawing began.

/// Whether the cover that was asked for is drawn to the screen in this frame.
bool IsCoverDrawn() {
  if (coveredFrame != Time::FrameCount() || !cover || !cover->IsActiveAndEnabled()) return false;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->renderType != CameraRenderType::Base || camera->targetTexture) continue;
    const bool hasCover = cover->renderType == CameraRenderType::Base
                              ? camera == cover
                              : std::ranges::find(camera->stack, cover) != camera->stack.end();
    if (hasCover) return true;
  }
  return false;
}

bool HasTimeToSpare() {
  return FrameLoop::LastLogicMilliseconds() + drawing.Milliseconds() < kUnseenDrawMilliseconds;
}

/// What the camera sees, in drawing order: solid things from near to far, so that hidden pixels
/// are not shaded, and then transparent ones from far to near.
std::vector<Ref<Renderer>> SortedView(const Camera& camera) {
  const Frustum frustum(camera.ViewProjection());
  const Vec3 forward = camera.GetTransform().Forward();
  std::map<std::tuple<int, int, float, ObjectId>, Ref<Renderer>> sorted;
  for (const Ref<Renderer>& renderer : Renderer::All()) {
    if (!camera.cullingMask.Contains(renderer->Owner().layer)) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (!frustum.Touches(bounds)) continue;
    const int queue = renderer->Queue();
    const float depth = glm::dot(bounds.Center(), forward);
    sorted[{queue, renderer->sortingOrder, queue < Material::kTransparentQueue ? depth : -depth,
            renderer.Id()}] = renderer;
  }
  std::vector<Ref<Renderer>> view;
  for (const auto& [key, renderer] : sorted) view.push_back(renderer);
  return view;
}

/// What a camera draws in this frame: all that it sees, or under a cover what it has never drawn.
std::vector<Ref<Renderer>> ViewToDraw(const Camera& camera, bool isHidden) {
  std::vector<Ref<Renderer>> view = SortedView(camera);
  if (isHidden) std::erase_if(view, [](const auto& renderer) { return renderer->hasBeenDrawn; });
  return view;
}

void DrawScene(const Camera& camera, const std::vector<Ref<Renderer>>& view, bool isHidden) {
  const bool isBase = camera.renderType == CameraRenderType::Base;
  Graphics::Clear(isBase ? std::optional(camera.backgroundColor) : std::nullopt);
  if (view.empty()) return;
  Graphics::SetViewProjection(camera.ViewProjection());
  PublishLighting(camera, Graphics::Globals());
  for (const Ref<Renderer>& renderer : view) {
    if (isHidden && !HasTimeToSpare()) return;
    Guarded([&] { renderer->Draw(camera); });
    renderer->hasBeenDrawn = true;
  }
}

std::vector<RenderPass*> NeededPasses(const Camera& camera) {
  std::vector<RenderPass*> passes;
  if (!camera.postProcessing) return passes;
  for (const auto& feature : Active()->features) {
    if (feature) feature->AddPasses(camera, passes);
  }
  std::erase_if(passes, [&](const RenderPass* pass) { return !pass->IsNeeded(camera); });
  return passes;
}

int SampleCount() {
  const GraphicsInfo& info = Device::Get().info;
  if (info.isSoftware || !Active()->allowAntiAliasing) return 1;
  return Clamp(Quality::Current().antiAliasing, 1, info.maxSamples);
}

/// Whether a pass over the target can be given a copy of its depth.
bool CanCopyDepth(const RenderTexture* target) {
  if (target) return target->DepthTexture() != nullptr;
  std::optional<bool>& canCopy = Device::Get().canCopyScreenDepth;
  if (!canCopy) {
    canCopy = Graphics::CopyDepth(nullptr, *RenderTexture::Temporary({1, 1}, TextureFormat::RGBA8,
                                                                     /*hasDepth=*/true));
    if (!*canCopy) Log::Info("[Graphics] The screen's depth cannot be copied: passes draw slower.");
  }
  return *canCopy;
}

void RunPasses(PassContext context, const std::vector<RenderPass*>& passes) {
  for (RenderPass* pass : passes) Guarded([&] { pass->Execute(context); });
}

/// Draws a base camera's scene, and the passes over it. The scene goes to a texture of its own only
/// to be smoothed or scaled on its way to the target, or where a pass could not read its depth.
void DrawProcessedScene(const Camera& camera, bool isHidden) {
  const std::vector<Ref<Renderer>> view = ViewToDraw(camera, isHidden);
  const std::vector<RenderPass*> passes = NeededPasses(camera);
  const bool isMainPicture = !camera.targetTexture && !view.empty();
  const int samples = isMainPicture ? SampleCount() : 1;
  const float scale = isMainPicture ? Clamp(Active()->renderScale, 0.1F, 2) : 1;
  if (samples <= 1 && scale == 1 && (passes.empty() || CanCopyDepth(camera.targetTexture.get()))) {
    DrawScene(camera, view, isHidden);
    return RunPasses(PassContext(camera, camera.targetTexture.get(), nullptr), passes);
  }

  const Vec2Int size = glm::ceil(Vec2(camera.PixelSize()) * scale);
  const auto scene = RenderTexture::Temporary(size, TextureFormat::RGBA8, /*hasDepth=*/true);
  {
    const Graphics::TargetScope scope(scene.get());
    if (samples > 1 && !multisample) multisample.emplace();
    if (samples > 1) multisample->Begin(samples);
    DrawScene(camera, view, isHidden);
    if (samples > 1) multisample->End();
    RunPasses(PassContext(camera, scene.get(), scene->DepthTexture()), passes);
  }
  Graphics::Clear(std::nullopt);
  Graphics::Blit(scene.get(), camera.targetTexture.get());
}

void DrawOverlays(Camera& camera) {
  Graphics::SetViewProjection(camera.ViewProjection());
  Guarded([&] { Camera::OnDrawOverlay().Raise(camera); });
}

/// Whether a camera's picture, drawn into a texture, may be seen in this frame. The cover itself
/// may show it, and so may what is stacked over the cover: it counts as unseen only while nothing
/// drew from it in the last frame.
bool IsTextureSeen(const RenderTexture& texture) {
  return !isCovered || texture.LastUsedFrame() >= Time::FrameCount() - 1;
}

void DrawStack(Camera& base) {
  const bool isOnScreen = !base.targetTexture;
  // Asked before the target is bound, which counts as a use.
  const bool isTextureHidden = !isOnScreen && !IsTextureSeen(*base.targetTexture);
  const Graphics::TargetScope scope(base.targetTexture.get());
  if (isOnScreen && cover.Get() == &base) isUnderCover = false;
  DrawProcessedScene(base, isOnScreen ? isUnderCover : isTextureHidden);
  DrawOverlays(base);
  for (const Ref<Camera>& camera : base.stack) {
    if (!camera || !camera->IsActiveAndEnabled()) continue;
    if (camera->renderType != CameraRenderType::Overlay) continue;
    if (isOnScreen && camera == cover) isUnderCover = false;
    const bool isHidden = isOnScreen ? isUnderCover : isTextureHidden;
    DrawScene(*camera, ViewToDraw(*camera, isHidden), isHidden);
    DrawOverlays(*camera);
  }
}

}  // namespace

const std::shared_ptr<PipelineSettings>& Active() {
  if (!active) active = Content::Load<PipelineSettings>("render/pipeline.json");
  if (!active) active = std::make_shared<PipelineSettings>();
  return active;
}

void SetActive(std::shared_ptr<PipelineSettings> settings) {
  active = std::move(settings);
  multisample.reset();
}

void CoverFrame(Camera& camera) {
  cover = camera;
  coveredFrame = Time::FrameCount();
}

void DrawFrame() {
  if (!Window::IsOpen()) return;
  drawing.Restart();
  isCovered = isUnderCover = IsCoverDrawn();
  Device& device = Device::Get();
  device.frame = {};
  const Graphics::TargetScope screen(nullptr);

  bool isScreenDrawn = false;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->renderType != CameraRenderType::Base) continue;
    DrawStack(*camera);
    isScreenDrawn |= !camera->targetTexture;
  }
  if (!isScreenDrawn) Graphics::Clear(kBlack);
  Graphics::SetPixelView();
  Graphics::OnDrawScreen().Raise();
  device.lastFrame = device.frame;
  // The compiler's tables take some 10 MB, and making them again costs a few milliseconds: they go
  // once a while has passed with nothing to compile.
  if (device.framesSinceCompiling && ++*device.framesSinceCompiling > kFramesBeforeCompilerGoes) {
    glReleaseShaderCompiler();
    device.framesSinceCompiling.reset();
  }
}

}  // namespace Pipeline
}  // namespace sandfin
