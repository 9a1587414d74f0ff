#pragma once

#include "engine/canvas/raw_image.h"
#include "engine/text/text.h"

namespace sandfin {

/// Gives the text beside it the words of another, once.
class RichTextDropShadow : public Component {
 public:
  static void Describe(Type<RichTextDropShadow>& type);

 private:
  void OnCreate() override;

  Ref<Text> _referenceText;
};

/// Outlines a text by a ring of copies in one colour, which it makes anew whenever the text is laid
/// out. Put `outlineParent` before the text, so that they are drawn behind it.
class TextOutlineGenerator : public Component {
 public:
  static void Describe(Type<TextOutlineGenerator>& type);

  Ref<Text> richText;
  Ref<Transform> outlineParent;  ///< All its children are replaced.
  int detailLevel = 8;           ///< The number of copies.
  float size = 0.05F;            ///< The ring's radius, in world units.
  Color color = kBlack;
  Vec3 offset{0, 0, 0.01F};
  bool updateEveryFrame = true;  ///< Follows effects that change the text's mesh.

 private:
  struct OutlineRenderer {
    Ref<MeshGraphic> canvasRenderer;
    Vec3 offset{0};  ///< From the text, in the world.
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Generate(const TextInfo& text);
  OutlineRenderer NewRenderer(int index) const;
  void ShareMesh(const UiMesh& textMesh);

  UiMesh sharedOutlineMesh;
  std::vector<OutlineRenderer> allRenderers;
};

}  // namespace sandfin
