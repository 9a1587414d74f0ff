/*
 * Stretches a stored mesh over its rectangle when the canvas asks for geometry, and fills that
 * mesh from one laid-out character of a text.
 */
#include "ui/text_effects/character_mesh.h"

namespace sandfin {

void CanvasMesh::SetMesh(UiMesh mesh) {
  _mesh = std::move(mesh);
  MarkMeshDirty();
}

void CanvasMesh::BuildMesh(UiMesh& mesh) {
  if (_mesh.vertices.empty()) return;
  const Rect extent = _mesh.Extent();
  if (extent.width <= 0 || extent.height <= 0) return;
  const Rect rect = GetRect().LocalRect();
  mesh = _mesh;
  for (UiVertex& vertex : mesh.vertices) {
    // Maps the mesh's extent linearly onto the rectangle: with an extent from 10 to 30 and a
    // rectangle from 0 to 40, x = 15 lands at 10.
    vertex.position = rect.Min() + (vertex.position - extent.Min()) / extent.Size() * rect.Size();
  }
}

void CharacterMesh::SetCharacter(Ref<Text> text, int charIdx) {
  _text = text;
  _characterInfo = text->Info().characters.at(charIdx);
  material = text->material;
  UpdateMesh(text->Info(), charIdx);
  GetRect().SetSize(RectAxis::Horizontal, _characterInfo.box.width);
  GetRect().SetSize(RectAxis::Vertical, _characterInfo.box.height);
}

void CharacterMesh::UpdateMesh(const TextInfo& textInfo, int charIdx) {
  const CharacterInfo& character = textInfo.characters.at(charIdx);
  SetMesh(character.isVisible ? character.mesh : UiMesh());
}

}  // namespace sandfin
