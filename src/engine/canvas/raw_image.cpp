/*
 * Gives a graphic its texture and a single quad, or a mesh handed over through SetMesh.
 */
#include "engine/canvas/raw_image.h"

#include "engine/render/texture.h"

namespace sandfin {

void RawImage::Describe(Type<RawImage>& type) {
  type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::_uvRect);
}

void RawImage::SetUvRect(Rect uvRect) {
  if (std::exchange(_uvRect, uvRect) != uvRect) MarkMeshDirty();
}

std::shared_ptr<Texture> RawImage::TextureFor(float pixelsPerUnit) {
  // Sized for the whole texture: 100 units showing half its width at 2 pixels per unit ask for
  // 400.
  return texture ? texture->SharpAt(GetRect().Size() / _uvRect.Size() * pixelsPerUnit) : nullptr;
}

void RawImage::BuildMesh(UiMesh& mesh) { mesh.AddQuad(GetRect().LocalRect(), _uvRect); }

void MeshGraphic::SetMesh(UiMesh mesh) {
  _given = std::move(mesh);
  MarkMeshDirty();
}

}  // namespace sandfin
