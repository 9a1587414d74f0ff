#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace sandfin {

/// A camera's finished scene, as a pass sees it.
class PassContext {
 public:
  /// `picture` is where the scene was drawn, null for the screen, and `depth` its depth where the
  /// pipeline kept that as a texture.
  PassContext(const Camera& camera, const RenderTexture* picture, std::shared_ptr<Texture> depth)
      : camera(camera), _picture(picture), _depth(std::move(depth)) {}

  /// In pixels: the target's, or the scene's where it was drawn smaller or larger.
  Vec2Int PictureSize() const;

  /// The scene's depth, for a pass to read as "_CameraDepthTexture". Where the scene went straight
  /// to its target, whose depth no shader can read, it is a copy made at `size`, which is all that
  /// a pass that works at a lower resolution needs.
  std::shared_ptr<Texture> Depth(Vec2Int size);

  /// Lays `layer` over the whole picture, weighed by its alpha.
  void Overlay(const Texture& layer) const;

  const Camera& camera;

 private:
  const RenderTexture* _picture;
  std::shared_ptr<Texture> _depth;
  std::shared_ptr<RenderTexture> _depthCopy;
};

/// Works on a camera's picture after its scene, and before its canvases and its stack.
class RenderPass {
 public:
  virtual ~RenderPass() = default;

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

/// Says that in this frame the picture of `camera` covers the whole screen, as a loading screen's
/// does. The cameras drawn to the screen before it, and those that draw into a texture that nothing
/// drew from in the last frame, then draw only renderers that they have never drawn, and only while
/// the frame has time to spare: what the driver does at a first draw (compiling a shader's variant
/// for its state, taking in textures and meshes) is done unseen, over the frames of the cover, and
/// the frame that shows the scene again has nothing new to draw.
void CoverFrame(Camera& camera);

/// Draws every camera and then what lies on top. The frame loop calls it.
void DrawFrame();

}  // namespace Pipeline
}  // namespace sandfin
