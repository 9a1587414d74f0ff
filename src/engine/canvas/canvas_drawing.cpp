/*
 * Brings canvases up to date and then paints them, either over the view as screen canvases or
 * among the scene's renderers as world canvases. PrepareCanvases goes from fitting to layout to
 * meshes, because each step needs the sizes that the one before has set.
 */
#include "engine/canvas/canvas_drawing.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/painter.h"
#include "engine/particles/particle_system.h"

namespace sandfin {

void PrepareCanvases() {
  for (const Ref<Canvas>& root : RootCanvases()) Guarded([&] { root->FitToView(); });
  Layout::RebuildDirty();
  for (const PaintItem& item : PaintOrder(RootCanvases())) {
    if (item.particles) item.particles->isDrawnElsewhere = true;
    // Fully transparent graphics are skipped, so their meshes wait until they show.
    if (item.graphic && item.alpha > 0) Guarded([&] { item.graphic->CurrentMesh(); });
  }
}

void DrawScreenCanvases(const Camera* camera) {
  std::vector<Ref<Canvas>> roots = RootCanvases();
  std::erase_if(roots, [&](const Ref<Canvas>& root) {
    return root->mode != CanvasMode::Screen || root->camera.Get() != camera;
  });
  if (!roots.empty()) Painter(camera, /*isInWorld=*/false).Paint(PaintOrder(roots));
}

Bounds WorldCanvasRenderer::WorldBounds() const {
  const Vec3 position = GetTransform().Position();
  // Starts at the object's own position, since starting from zero would stretch the bounds to the
  // world's origin.
  Bounds bounds{position, position};
  for (const Ref<RectTransform>& rect : GetComponentsInChildren<RectTransform>()) {
    for (const Vec3& corner : rect->WorldCorners()) bounds.Include(corner);
  }
  return bounds;
}

void WorldCanvasRenderer::Draw(const Camera& camera) {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  // A nested canvas is left out, because it is painted with its root.
  if (!canvas || canvas->mode != CanvasMode::World || !canvas->IsRoot()) return;
  Painter(&camera, /*isInWorld=*/true).Paint(PaintOrder({&canvas, 1}));
}

}  // namespace sandfin
