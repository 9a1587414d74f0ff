/*
 * Redirects draws into multisampled buffers between Begin and End, then resolves them into the
 * render texture that was the target. The buffers are made on first use and kept until the size or
 * sample count changes. The device's target must be the same at End as at Begin.
 */
#include "engine/render/multisample_target.h"

#include "engine/platform/window.h"
#include "engine/render/device.h"

namespace sandfin {

MultisampleTarget::~MultisampleTarget() {
  // Once the window is closed there is no context to delete from.
  if (_framebuffer == 0 || !Window::IsOpen()) return;
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(2, _buffers);
}

void MultisampleTarget::Begin(int samples) {
  if (_framebuffer == 0) {
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(2, _buffers);
  }
  Device& device = Device::Get();
  device.BindTarget(device.target, _framebuffer, device.targetSize);
  // Comes after the binding, because Allocate attaches to the bound framebuffer. Going from 1280
  // by 720 with 4 samples to 8 makes new storage under the same names.
  if (_shape != Vec3Int(device.targetSize, samples)) Allocate(device.targetSize, samples);
}

void MultisampleTarget::Allocate(Vec2Int size, int samples) {
  _shape = {size, samples};
  const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
  };
  attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(_buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void MultisampleTarget::End() {
  Device& device = Device::Get();
  device.BindTarget(device.target, device.target->Framebuffer(), device.targetSize);
  // A scissor would clip the blit too.
  device.SetScissor(std::nullopt);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  // Resolving needs equal rectangles, and copying depth needs GL_NEAREST; the colour samples are
  // still combined.
  glBlitFramebuffer(0, 0, _shape.x, _shape.y, 0, 0, _shape.x, _shape.y,
                    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, device.framebuffer);
}

}  // namespace sandfin
