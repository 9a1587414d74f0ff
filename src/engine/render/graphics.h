#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace sandfin {

/// How to draw some triangles.
struct DrawOptions {
  Mat4 model{1};

  /// Takes the place of the material's "_MainTex".
  const Texture* texture = nullptr;
  const PropertyBlock* properties = nullptr;

  /// Takes the place of the material's state.
  std::optional<RenderState> state;

  /// In pixels of the target, from its bottom left.
  std::optional<Rect> scissor;
};

struct FrameStats {
  int draws = 0;
  int triangles = 0;
};

/// Draws at once into the current target. With no context every call does nothing, and what is read
/// back is empty.
namespace Graphics {

/// Until it goes out of scope, draws go to a texture, or for null to the screen. It restores the
/// former target and view.
class TargetScope {
 public:
  explicit TargetScope(const RenderTexture* target);
  ~TargetScope();
  TargetScope(const TargetScope&) = delete;

 private:
  const RenderTexture* _target;
  unsigned _framebuffer;
  Vec2Int _size;
  Mat4 _viewProjection;
};

Vec2Int TargetSize();

/// The matrix from the world to clip space, for the draws that follow. A camera sets its own.
void SetViewProjection(const Mat4& matrix);

/// Makes a unit one pixel of the target, from its bottom left, at any z within 10,000.
void SetPixelView();

/// Clears depth and stencil, and with a colour also the picture.
void Clear(std::optional<Color> color);

void DrawMesh(const Mesh& mesh, const Material& material, const DrawOptions& options = {});

/// For triangles that change every frame; keep the others in a `Mesh`.
void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const Material& material, const DrawOptions& options = {});

/// Covers the destination, or for null the screen, with the material, whose "_MainTex" is the
/// source. It ignores depth and keeps the material's blending. With no material it copies.
void Blit(const Texture* source, const RenderTexture* destination,
          const Material* material = nullptr);

/// Copies the depth of a target, or for null of the screen, into the destination's, stretched to
/// its size and taking the nearest pixel. False where the driver refuses, as it must when the two
/// keep depth in different formats.
bool CopyDepth(const RenderTexture* source, const RenderTexture& destination);

/// Vertex colour times "_MainTex" times "_Color", in `RenderState::Flat`. A copy with the keyword
/// "ALPHA_CLIP" leaves out nearly clear pixels, as the shape of a stencil mask must.
const Material& FlatMaterial();

/// What every shader may read.
PropertyBlock& Globals();

/// The pixels of a target. For null, an opaque screenshot of the frame that has just been drawn.
Bitmap ReadPixels(const RenderTexture* target = nullptr);

/// Raised after all cameras with the pixel view set, for what lies on top of everything.
Event<>& OnDrawScreen();

/// Of the last frame that was drawn.
FrameStats LastFrame();

/// Waits until everything has really been drawn, for measurements.
void Finish();

/// Frees what the renderer itself holds, while the window is still there.
void Shutdown();

}  // namespace Graphics
}  // namespace sandfin
