#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/text/text_info.h"

namespace sandfin {

/// How a text is set. Lengths are canvas units.
struct TextStyle {
  std::string font = "Quicksand-Bold";
  float size = 28;
  float minSize = 0;  ///< Above 0, the text shrinks as far as this to fit its rectangle.
  Alignment align = Alignment::Center;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1;
  float letterSpacing = 0;
  float outline = 0;
  Color outlineColor = kBlack;
  Vec2 shadow{0};
  Color shadowColor{0, 0, 0, 0.4F};

  bool operator==(const TextStyle&) const = default;
};

/// Draws UTF-8 text, with the tags <color=#RRGGBB>, <size=24>, <size=75%> and <link=ID>. Anything
/// else in angle brackets is shown as it stands. On a world canvas it is a text in the world.
class Text : public Graphic, public ILayoutSource, public TextStyle {
 public:
  static void Describe(Type<Text>& type);

  Text() { raycastTarget = false; }

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);

  const TextStyle& Style() const { return *this; }

  /// The characters as they are laid out now.
  const TextInfo& Info();

  /// The index in `Info().links` of the link under a pixel, or -1.
  int LinkAt(Vec2 pixel, Ref<Camera> camera = nullptr);

  /// The picture that the meshes of all texts refer to.
  static std::shared_ptr<Texture> GlyphTexture();

  std::shared_ptr<Texture> TextureFor(float) override { return GlyphTexture(); }
  Color Tint() const override { return stateTint.WithAlpha(stateTint.a * color.a); }
  LayoutSize Measure(RectAxis axis) override;
  void OnFieldsChanged() override;

  /// Raised whenever the text has been laid out anew, before it is drawn.
  Event<TextInfo&> onBeforeRender;

 private:
  /// What the mesh was last built from, beside the rectangle.
  struct Inputs {
    std::string text;
    TextStyle style;
    Color color;
    float pixelsPerUnit = 0;
    int atlasVersion = 0;
  };

  void BuildMesh(UiMesh& mesh) override;
  bool IsMeshStale() const override;
  float PixelsPerUnit() const;

  std::string _text;
  Inputs _built;
  TextInfo _info;
};

}  // namespace sandfin
