/*
 * Holds the renderer's one device and turns the engine's render states into OpenGL calls. `Get`
 * makes the device on first use and then sets the context's fixed defaults. `Apply` remembers the
 * last state to skip repeated work, while `BindTarget` records the size that `SetScissor` clamps
 * to, so a target has to be bound before its scissor is set.
 */
#include "engine/render/device.h"

namespace sandfin {
namespace {

std::unique_ptr<Device> device;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// Alpha adds up as coverage does, so that a render texture can itself be blended.
void ApplyBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  glBlendEquation(blend == Blend::Minimum ? GL_MIN : GL_FUNC_ADD);
  switch (blend) {
    case Blend::Alpha:
      return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                 GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    case Blend::Opaque:
    // The factors have no effect here: GL_MIN ignores them, and opaque drawing has blending
    // switched off.
    case Blend::Minimum: return glBlendFunc(GL_ONE, GL_ONE);
  }
}

void ApplyStencil(const RenderState& state) {
  // The test must be on even for a draw that only writes, because OpenGL leaves the stencil alone
  // while it is off.
  Switch(GL_STENCIL_TEST, state.stencilEquals || state.stencilWrite != StencilWrite::Keep);
  glStencilFunc(state.stencilEquals ? GL_EQUAL : GL_ALWAYS, state.stencilEquals.value_or(0), 0xFF);
  constexpr GLenum kOperations[] = {GL_KEEP, GL_INCR, GL_DECR};
  glStencilOp(GL_KEEP, GL_KEEP, kOperations[static_cast<int>(state.stencilWrite)]);
}

}  // namespace

Device& Device::Get() {
  if (!device) {
    device = std::make_unique<Device>();
    SetUpContext();
  }
  return *device;
}

void SetUpContext() {
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  // Rows are packed tightly. With OpenGL's default of 4, a row of three one-byte pixels would be
  // read as four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Device::Release() { device.reset(); }

void Device::BindTarget(const RenderTexture* texture, GLuint newFramebuffer, Vec2Int size) {
  target = texture;
  framebuffer = newFramebuffer;
  targetSize = size;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Device::Apply(const RenderState& wanted) {
  // Code that changes these settings without `Apply` must reset `state`, or a wanted state that
  // equals the remembered one is skipped here.
  if (state == wanted) return;
  state = wanted;
  ApplyState(wanted);
}

void ApplyState(const RenderState& wanted) {
  ApplyBlend(wanted.blend);
  ApplyStencil(wanted);
  Switch(GL_CULL_FACE, wanted.cull != Cull::None);
  glCullFace(wanted.cull == Cull::Front ? GL_FRONT : GL_BACK);
  Switch(GL_DEPTH_TEST, wanted.depthTest);
  glDepthMask(wanted.depthWrite);
  glColorMask(wanted.colorWrite, wanted.colorWrite, wanted.colorWrite, wanted.colorWrite);
}

void Device::SetScissor(const std::optional<Rect>& area) {
  Switch(GL_SCISSOR_TEST, area.has_value());
  if (!area) return;
  const Vec2Int min = glm::round(glm::clamp(area->Min(), Vec2(0), Vec2(targetSize)));
  // Clamping to `min` keeps width and height from going negative, which `glScissor` rejects. An
  // area from x = -50 to -10 becomes 0 to 0 and lets nothing through.
  const Vec2Int max = glm::round(glm::clamp(area->Max(), Vec2(min), Vec2(targetSize)));
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace sandfin
