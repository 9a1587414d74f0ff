/*
 * Manages textures that can be drawn into, with an optional depth texture beside the color. The
 * framebuffer is made at the first request and dropped on a resize. Temporary targets come from a
 * pool on the device, and a caller gives one back simply by letting go of its pointer.
 */
#include "engine/core/time.h"
#include "engine/platform/window.h"
#include "engine/render/device.h"
#include "engine/render/texture.h"

namespace sandfin {
namespace {

constexpr std::size_t kTemporariesKept = 6;

/// A pooled target that nothing has taken for this many frames goes.
constexpr std::int64_t kIdleFrames = 3;

// The pool's own pointer is the one that counts here, so a count of 1 means that no caller holds
// the target.
bool IsFree(const std::shared_ptr<RenderTexture>& target) { return target.use_count() == 1; }

}  // namespace

void RenderTexture::Describe(Type<RenderTexture>& type) {
  type.Field("size", &RenderTexture::_wantedSize).Field("filter", &RenderTexture::filter);
}

RenderTexture::RenderTexture(Vec2Int size, TextureFormat format, bool hasDepth)
    : Texture(size, format, WithoutPixels{}), _wantedSize(size) {
  if (hasDepth) _depth.reset(new Texture(size, TextureFormat::Depth, WithoutPixels{}));
}

RenderTexture::~RenderTexture() { ReleaseFramebuffer(); }

std::shared_ptr<RenderTexture> RenderTexture::Temporary(Vec2Int size, TextureFormat format,
                                                        bool hasDepth) {
  if (!Window::IsOpen()) return std::make_shared<RenderTexture>(size, format, hasDepth);
  auto& pool = Device::Get().temporaries;
  for (const auto& target : pool) {
    if (IsFree(target) && target->Size() == size && target->PixelFormat() == format &&
        (target->_depth != nullptr) == hasDepth) {
      // The last holder may have changed the filter, so it is set back. The old pixels are not
      // cleared.
      target->filter = TextureFilter::Bilinear;
      target->_lastTakenFrame = Time::FrameCount();
      return target;
    }
  }
  // Not a hard limit: only free targets go, so with six in use the pool grows to seven.
  if (pool.size() >= kTemporariesKept) std::erase_if(pool, IsFree);
  const auto& target = pool.emplace_back(std::make_shared<RenderTexture>(size, format, hasDepth));
  target->_lastTakenFrame = Time::FrameCount();
  return target;
}

void RenderTexture::ReleaseIdleTemporaries() {
  if (!Window::IsOpen()) return;
  std::erase_if(Device::Get().temporaries, [](const std::shared_ptr<RenderTexture>& target) {
    // Taken in frame 10 and free again, a target stays through frame 13 and goes in frame 14.
    return IsFree(target) && target->_lastTakenFrame < Time::FrameCount() - kIdleFrames;
  });
}

void RenderTexture::Resize(Vec2Int size) {
  _wantedSize = size;
  // Compared with each side raised to at least 1, so asking for 0 by 0 leaves a 1 by 1 target
  // alone.
  if (glm::max(size, 1) == Size()) return;
  // The framebuffer refers to the old textures, so it goes first; the next request builds one
  // around the new ones.
  ReleaseFramebuffer();
  Reset(size);
  if (_depth) _depth->Reset(size);
}

unsigned RenderTexture::Framebuffer() const {
  if (_framebuffer != 0) return _framebuffer;
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  const auto attach = [](GLenum place, const Texture& texture) {
    // Being made ready to be drawn into is no use of its picture.
    const std::int64_t lastUsed = std::exchange(texture._lastBoundFrame, 0);
    texture.Bind(0);
    texture._lastBoundFrame = lastUsed;
    glFramebufferTexture2D(GL_FRAMEBUFFER, place, GL_TEXTURE_2D, texture._handle, 0);
  };
  attach(GL_COLOR_ATTACHMENT0, *this);
  if (_depth) attach(GL_DEPTH_STENCIL_ATTACHMENT, *_depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Only logged: the framebuffer is kept and returned, so the message comes once for each one
    // made.
    Log::Error("[Graphics] Cannot draw into {} pixels of {}.", Size(), PixelFormat());
  }
  // Puts back the framebuffer the device has on record, so that asking for this one does not
  // redirect drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, Device::Get().framebuffer);
  return _framebuffer;
}

void RenderTexture::ReleaseFramebuffer() {
  if (_framebuffer != 0 && Window::IsOpen()) glDeleteFramebuffers(1, &_framebuffer);
  _framebuffer = 0;
}

}  // namespace sandfin
