#include "engine/canvas/picture_preparation.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/platform/window.h"
#include "engine/render/texture.h"
#include "engine/scene/frame_loop.h"

namespace sandfin {
namespace {

bool PrepareTree(const Transform& transform) {
  bool isReady = true;
  for (const Ref<Graphic>& graphic : transform.Owner().GetComponents<Graphic>()) {
    if (!graphic->IsEnabled()) continue;
    const std::shared_ptr<Texture> texture =
        graphic->TextureFor(Canvas::PixelsPerUnit(graphic->GetTransform()));
    if (!texture) continue;
    texture->Prepare();
    isReady &= texture->IsReady();
  }
  for (const Ref<Transform>& child : transform.Children()) {
    if (child && child->Owner().IsActiveSelf()) isReady &= PrepareTree(*child);
  }
  return isReady;
}

}  // namespace

bool PreparePictures(const Transform& root) {
  if (!Window::IsOpen() || !FrameLoop::IsDrawing() || !Canvas::RootOf(root)) return true;
  return PrepareTree(root);
}

}  // namespace sandfin
