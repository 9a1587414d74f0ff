/*
 * Keeps each graphic's mesh until a mark, a changed rectangle or a subclass's own staleness test
 * calls for another, and passes field changes on to layout.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/render/material.h"

namespace sandfin {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("maskable", &Graphic::maskable)
      .Field("raycastPadding", &Graphic::raycastPadding)
      .Field("material", &Graphic::material);
}

const UiMesh& Graphic::CurrentMesh() {
  const Rect rect = GetRect().LocalRect();
  if (_isMeshDirty || rect != _meshRect || IsMeshStale()) {
    // Cleared before the build, so a mark made while `BuildMesh` runs still counts at the next
    // call.
    _isMeshDirty = false;
    _meshRect = rect;
    _mesh.Clear();
    BuildMesh(_mesh);
    ++CanvasStats::Totals().meshRebuilds;
  }
  return _mesh;
}

void Graphic::OnFieldsChanged() {
  MarkMeshDirty();
  Layout::MarkDirty(GetRect());
}

}  // namespace sandfin
