/*
 * Turns meshes, loose triangles and full-screen copies into OpenGL draws on the current target.
 * That target, the view matrix, the stream mesh and the frame's counters live in the one `Device`.
 * `Blit` calls `DrawTriangles`, which fills the stream mesh and passes it to `DrawMesh`, where the
 * draw is issued. `TargetScope` saves target and view and puts them back, so `Blit` and
 * `ReadPixels` leave the caller's target as it was.
 */
#include "engine/render/graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/display.h"
#include "engine/platform/window.h"
#include "engine/render/device.h"
#include "engine/render/program.h"

namespace sandfin::Graphics {
namespace {

constexpr float kPixelViewDepth = 10000;

/// One triangle that covers clip space, so that no seam runs across the picture.
const Vertex kCover[] = {{{-1, -1, 0}, {0, 0}}, {{-1, 3, 0}, {0, 2}}, {{3, -1, 0}, {2, 0}}};
constexpr std::uint32_t kCoverIndices[] = {0, 1, 2};

// Outlives single frames; `Shutdown` empties it.
struct Shared {
  std::shared_ptr<Material> flat;
  PropertyBlock globals;
};

Shared shared;

}  // namespace

// With no window the members stay unset, and the destructor makes the same test before it reads
// them. The window must therefore not open or close within a scope.
TargetScope::TargetScope(const RenderTexture* target) {
  if (!Window::IsOpen()) return;
  Device& device = Device::Get();
  _target = device.target;
  _framebuffer = device.framebuffer;
  _size = device.targetSize;
  _viewProjection = device.viewProjection;
  device.BindTarget(target, target ? target->Framebuffer() : 0,
                    target ? target->Size() : Display::Size());
}

TargetScope::~TargetScope() {
  if (!Window::IsOpen()) return;
  Device::Get().BindTarget(_target, _framebuffer, _size);
  SetViewProjection(_viewProjection);
}

Vec2Int TargetSize() {
  // For the screen the display is asked anew, so a size stored earlier is not used.
  return Window::IsOpen() && Device::Get().target ? Device::Get().targetSize : Display::Size();
}

void SetViewProjection(const Mat4& matrix) {
  if (Window::IsOpen()) Device::Get().viewProjection = matrix;
}

void SetPixelView() {
  const Vec2 size = TargetSize();
  // Maps 0 to the width onto -1 to 1: on a target 800 wide, x = 400 lands at 0, the middle.
  SetViewProjection(glm::orthoLH_NO(0.F, size.x, 0.F, size.y, -kPixelViewDepth, kPixelViewDepth));
}

void Clear(std::optional<Color> color) {
  if (!Window::IsOpen()) return;
  // glClear obeys the write masks and the scissor, so what the last draw left behind could hold it
  // back. The default state writes colour and depth.
  Device::Get().Apply({});
  Device::Get().SetScissor(std::nullopt);
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void DrawMesh(const Mesh& mesh, const Material& material, const DrawOptions& options) {
  const int count = mesh.IndexCount();
  if (!Window::IsOpen() || count == 0 || !material.shader) return;
  Device& device = Device::Get();
  material.shader->Variant(material.keywords).Use(material, options);
  device.Apply(options.state.value_or(material.state));
  device.SetScissor(options.scissor);
  mesh.Bind();
  // The null is an offset into the index buffer that `Bind` has just made current.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  device.frame.draws += 1;
  device.frame.triangles += count / 3;
}

void DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const Material& material, const DrawOptions& options) {
  if (!Window::IsOpen()) return;
  // The lists are copied, so the spans need to last only for this call. `Edit` marks the mesh as
  // changed, which makes `Bind` upload it again.
  Mesh& stream = Device::Get().stream;
  Geometry& geometry = stream.Edit();
  geometry.vertices.assign(vertices.begin(), vertices.end());
  geometry.indices.assign(indices.begin(), indices.end());
  DrawMesh(stream, material, options);
}

void Blit(const Texture* source, const RenderTexture* destination, const Material* material) {
  if (!Window::IsOpen()) return;
  const TargetScope scope(destination);
  // The covering triangle is already in clip space.
  SetViewProjection(Mat4(1));
  RenderState state = RenderState::Flat();
  // The blending is all that is taken from the material's state. With no material, Opaque replaces
  // the alpha blending of `Flat`, so clear pixels are copied too.
  state.blend = material ? material->state.blend : Blend::Opaque;
  // The triangle's uv runs from 0 to 2 while x and y run from -1 to 3, so the visible part, -1 to
  // 1, shows just 0 to 1 of the source.
  DrawTriangles(kCover, kCoverIndices, material ? *material : FlatMaterial(),
                {.texture = source, .state = state});
}

bool CopyDepth(const RenderTexture* source, const RenderTexture& destination) {
  if (!Window::IsOpen()) return false;
  Device& device = Device::Get();
  // A scissor would cut off the blit as well.
  device.SetScissor(std::nullopt);
  // Made first, as making a framebuffer binds it.
  const GLuint reading = source ? source->Framebuffer() : 0;
  const GLuint drawing = destination.Framebuffer();
  const Vec2Int from = source ? source->Size() : Display::Size();
  const Vec2Int to = destination.Size();
  // Errors from earlier calls are emptied out first, so that the check below tells of this blit.
  while (glGetError() != GL_NO_ERROR) {
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
  glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  const bool isCopied = glGetError() == GL_NO_ERROR;
  // Binds for both reading and drawing, which undoes the two bindings above.
  glBindFramebuffer(GL_FRAMEBUFFER, device.framebuffer);
  return isCopied;
}

const Material& FlatMaterial() {
  if (!shared.flat) {
    shared.flat = std::make_shared<Material>(Content::Load<Shader>("shaders/flat.glsl"));
    shared.flat->SetName("flat");
    shared.flat->state = RenderState::Flat();
    shared.flat->queue = Material::kTransparentQueue;
  }
  return *shared.flat;
}

PropertyBlock& Globals() { return shared.globals; }

Bitmap ReadPixels(const RenderTexture* target) {
  if (!Window::IsOpen()) return {};
  const TargetScope scope(target);
  const Vec2Int size = TargetSize();
  Bitmap image{size, std::vector<Color32>(std::size_t(size.x) * size.y)};
  if (target && target->PixelFormat() == TextureFormat::R16F) {
    // A target of floats cannot be read as bytes.
    const std::shared_ptr<RenderTexture> copy = RenderTexture::Temporary(size);
    Blit(target, copy.get());
    return ReadPixels(copy.get());
  }
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // The screen's alpha is whatever blending left there, so it is made opaque.
  if (!target) {
    for (Color32& pixel : image.pixels) pixel.a = 255;
  }
  return image;
}

Event<>& OnDrawScreen() {
  static Event<> event;
  return event;
}

FrameStats LastFrame() { return Window::IsOpen() ? Device::Get().lastFrame : FrameStats(); }

void Finish() {
  if (Window::IsOpen()) glFinish();
}

void Shutdown() {
  // The material and the global properties are let go before the device is.
  shared = {};
  Device::Release();
}

}  // namespace sandfin::Graphics
