#include "engine/canvas/picture_preparation.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/platform/window.h"
#include "engine/render/texture.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {
namespace {

/// Calls back with the texture of each graphic at and below the transform, at the size at which it
/// would be drawn, leaving out what is switched off below it; true if every call was.
bool EachPicture(const Transform& transform, const std::function<bool(const Texture&)>& visit) {
  bool isTrue = true;
  for (const Ref<Graphic>& graphic : transform.Owner().GetComponents<Graphic>()) {
    if (!graphic->IsEnabled()) continue;
    const std::shared_ptr<Texture> texture =
        graphic->TextureFor(Canvas::PixelsPerUnit(graphic->GetTransform()));
    if (texture) isTrue &= visit(*texture);
  }
  for (const Ref<Transform>& child : transform.Children()) {
    if (child && child->Owner().IsActiveSelf()) isTrue &= EachPicture(*child, visit);
  }
  return isTrue;
}

bool IsDrawnInAWindow(const Transform& root) {
  return Window::IsOpen() && FrameLoop::IsDrawing() && Canvas::RootOf(root);
}

}  // namespace

bool PreparePictures(const Transform& root) {
  if (!IsDrawnInAWindow(root)) return true;
  return EachPicture(root, [](const Texture& texture) {
    texture.Prepare();
    return texture.IsReady();
  });
}

void ReleasePictures(const Transform& root) {
  if (!IsDrawnInAWindow(root)) return;
  EachPicture(root, [](const Texture& texture) {
    texture.ReleaseOnceHidden();
    return true;
  });
}

}  // namespace sandfin
