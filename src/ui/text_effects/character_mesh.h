#pragma once

#include "engine/canvas/raw_image.h"
#include "engine/text/text.h"

namespace sandfin {

/// Draws a mesh stretched over its rectangle. A mesh without width or height draws nothing.
class CanvasMesh : public RawImage {
 public:
  void SetMesh(UiMesh mesh);

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  UiMesh _mesh;
};

/// One character of a text, with its outline and shadow, as a graphic of its own.
class CharacterMesh : public CanvasMesh {
 public:
  CharacterMesh() { raycastTarget = false; }

  const CharacterInfo& _pCharacterInfo() const { return _characterInfo; }
  void SetCharacter(Ref<Text> text, int charIdx);
  void UpdateMesh(const TextInfo& textInfo, int charIdx);

  std::shared_ptr<Texture> TextureFor(float) override { return Text::GlyphTexture(); }

  /// A text's opacity is no part of its mesh, so it is applied here.
  Color Tint() const override { return CanvasMesh::Tint() * (_text ? _text->Tint() : kWhite); }

 private:
  Ref<Text> _text;
  CharacterInfo _characterInfo;
};

}  // namespace sandfin
