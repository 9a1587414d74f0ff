#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace sandfin {

/// A camera's finished scene, as a pass sees it.
struct PassContext {
  /// Draws the picture through the material, which reads it as "_MainTex" and its depth as
  /// "_CameraDepthTexture". The result is the camera's picture from then on.
  void Filter(const Material& material);

  /// The same as a pass's last step. When no pass follows, it saves a copy of the whole picture by
  /// drawing straight to the camera's target, and leaves no `color`.
  void FilterAndFinish(const Material& material);

  const Camera& camera;
  std::shared_ptr<RenderTexture> color;
  std::shared_ptr<Texture> depth;
  bool isLastPass = false;
};

/// Works on a camera's picture after its scene, and before its canvases and its stack.
class RenderPass {
 public:
  virtual ~RenderPass() = default;

  /// While no pass is needed the camera draws straight to its target, which is much faster.
  virtual bool IsNeeded(const Camera& camera) const = 0;
  virtual void Execute(PassContext& context) = 0;
};

/// Adds passes to the base cameras that have post-processing on.
class RendererFeature : public Asset {
 public:
  /// The passes stay the feature's own.
  virtual void AddPasses(const Camera& camera, std::vector<RenderPass*>& passes) = 0;
};

class PipelineSettings : public Asset {
 public:
  static void Describe(Type<PipelineSettings>& type);

  bool allowAntiAliasing = true;
  float renderScale = 1;  ///< The scene's share of the screen's resolution; canvases keep it all.
  std::vector<std::shared_ptr<RendererFeature>> features;
};

namespace Pipeline {

/// Until it is set, or when set to none, that of "render/pipeline.json".
const std::shared_ptr<PipelineSettings>& Active();
void SetActive(std::shared_ptr<PipelineSettings> settings);

/// Draws every camera and then what lies on top. The frame loop calls it.
void DrawFrame();

}  // namespace Pipeline
}  // namespace sandfin
