/*
 * Copies a text for effect, either its words for a shadow or its mesh for an outline. The outline
 * rebuilds its copies in `Generate`, when the text is about to render, while `OnLateFrame` only
 * hands the existing copies the current mesh.
 */
#include "screens/widgets/text_copies.h"

namespace sandfin {

void RichTextDropShadow::Describe(Type<RichTextDropShadow>& type) {
  type.Field("_referenceText", &RichTextDropShadow::_referenceText);
}

void RichTextDropShadow::OnCreate() {
  const Ref<Text> shadow = GetComponent<Text>();
  if (shadow && _referenceText) shadow->SetText(_referenceText->GetText());
}

void TextOutlineGenerator::Describe(Type<TextOutlineGenerator>& type) {
  type.Field("richText", &TextOutlineGenerator::richText)
      .Field("outlineParent", &TextOutlineGenerator::outlineParent)
      .Field("detailLevel", &TextOutlineGenerator::detailLevel)
      .Field("size", &TextOutlineGenerator::size)
      .Field("color", &TextOutlineGenerator::color)
      .Field("offset", &TextOutlineGenerator::offset)
      .Field("updateEveryFrame", &TextOutlineGenerator::updateEveryFrame);
}

void TextOutlineGenerator::OnEnable() {
  if (!richText) richText = GetComponent<Text>();
  if (!richText) return;
  richText->onBeforeRender.Subscribe(this, &TextOutlineGenerator::Generate);
  // Marking the mesh dirty makes the text lay itself out again, so that `Generate` runs even if
  // the words have not changed.
  richText->MarkMeshDirty();
}

void TextOutlineGenerator::OnDisable() {
  if (richText) richText->onBeforeRender.Unsubscribe(this);
}

void TextOutlineGenerator::OnLateFrame() {
  if (updateEveryFrame && richText) ShareMesh(richText->Info().mesh);
}

void TextOutlineGenerator::Generate(const TextInfo& text) {
  if (!outlineParent) return;
  for (const OutlineRenderer& old : std::exchange(allRenderers, {})) {
    if (old.canvasRenderer) Destroy(old.canvasRenderer->Owner());
  }
  // This also clears children that `allRenderers` does not list, so keep nothing else under
  // `outlineParent`.
  for (const Ref<Transform>& child : outlineParent->Children()) Destroy(child->Owner());
  for (int i = 0; i < detailLevel; ++i) allRenderers.push_back(NewRenderer(i));
  ShareMesh(text.mesh);
}

TextOutlineGenerator::OutlineRenderer TextOutlineGenerator::NewRenderer(int index) const {
  // Copy 2 of 8 lies at a quarter turn: with the default size and offset it is placed at (0, 0.05,
  // 0.01) from the text. A `detailLevel` of 0 never gets here, so there is no division by zero.
  const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(detailLevel);
  const Ref<SceneObject> copy = SceneObject::Create<RectTransform>("Outline", outlineParent);
  const OutlineRenderer renderer{copy->AddComponent<MeshGraphic>(),
                                 size * Vec3(std::cos(angle), std::sin(angle), 0) + offset};
  copy->GetTransform().SetPosition(richText->GetTransform().Position() + renderer.offset);
  return renderer;
}

void TextOutlineGenerator::ShareMesh(const UiMesh& textMesh) {
  // The mesh is copied so that recolouring leaves the text's own vertices alone. The outline
  // colour replaces each vertex colour whole, alpha included.
  sharedOutlineMesh = textMesh;
  for (UiVertex& vertex : sharedOutlineMesh.vertices) vertex.color = color;
  for (const OutlineRenderer& renderer : allRenderers) {
    if (!renderer.canvasRenderer) continue;
    renderer.canvasRenderer->texture = Text::GlyphTexture();
    renderer.canvasRenderer->SetMesh(sharedOutlineMesh);
  }
}

}  // namespace sandfin
