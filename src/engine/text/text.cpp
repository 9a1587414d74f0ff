/*
 * Shows a string as a mesh of glyph quads from the shared atlas. The typesetter does the layout;
 * this class decides when it must run again, by keeping in _built what the last mesh was made from
 * and comparing it with the present state. Measuring runs a typesetter of its own and leaves the
 * mesh alone.
 */
#include "engine/text/text.h"

#include "engine/canvas/canvas.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/typesetter.h"

namespace sandfin {
namespace {

/// The font size, in pixels, that a text in the world is rasterised for.
constexpr float kWorldFontPixels = 48;

}  // namespace

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::_text)
      .Field("font", &Text::font)
      .Field("size", &Text::size)
      .Field("minSize", &Text::minSize)
      .Field("align", &Text::align)
      .Field("wrap", &Text::wrap)
      .Field("richText", &Text::richText)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("letterSpacing", &Text::letterSpacing)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor)
      .Field("shadow", &Text::shadow)
      .Field("shadowColor", &Text::shadowColor)
      .Handler("SetText", &Text::SetText);
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Graphic::OnFieldsChanged();
}

void Text::OnFieldsChanged() {
  // Atlas versions start at 1, so 0 stands for a text not built yet.
  if (_built.atlasVersion != 0 && _text == _built.text && Style() == _built.style) return;
  Font::Named(font);  // Reports a bad font with the file that names it, not at the first draw.
  Graphic::OnFieldsChanged();
}

const TextInfo& Text::Info() {
  // Called for its effect: _info is filled when BuildMesh runs.
  CurrentMesh();
  return _info;
}

int Text::LinkAt(Vec2 pixel, Ref<Camera> camera) {
  const std::optional<Vec2> local = GetRect().PixelToLocal(pixel, camera);
  const TextInfo& info = Info();
  // A pixel with no local point skips the loop and gives -1, as does one outside all links.
  for (int i = 0; local && i < std::ssize(info.links); ++i) {
    const LinkInfo& link = info.links[i];
    for (const CharacterInfo& character :
         std::span(info.characters).subspan(link.firstCharacter, link.characterCount)) {
      if (character.cell.Contains(*local)) return i;
    }
  }
  return -1;
}

std::shared_ptr<Texture> Text::GlyphTexture() { return GlyphAtlas::Shared().GetTexture(); }

LayoutSize Text::Measure(RectAxis axis) {
  // The preferred width is that of unwrapped lines, while the height depends on the width the
  // rectangle has now.
  const float width = axis == RectAxis::Horizontal ? INFINITY : GetRect().Size().x;
  return {.preferred = Typesetter(_text, *this).Measure(width)[IndexOf(axis)]};
}

float Text::PixelsPerUnit() const {
  const Ref<Canvas> root = Canvas::RootOf(GetTransform());
  if (!root) return 1;
  // Makes the font size come to 48 pixels: a size of 0.5 units gives 96 pixels per unit. The lower
  // limit keeps a size of 0 from dividing by zero.
  return root->mode == CanvasMode::World ? kWorldFontPixels / std::max(size, 1e-3F)
                                         : root->ScaleFactor();
}

bool Text::IsMeshStale() const {
  return _built.atlasVersion != GlyphAtlas::Shared().Version() ||
         _built.color != color.WithAlpha(1) || _built.style != Style() ||
         _built.pixelsPerUnit != PixelsPerUnit();
}

void Text::BuildMesh(UiMesh& mesh) {
  // The version is noted before setting. If the atlas starts again meanwhile, the mesh counts as
  // stale and is built once more.
  _built = {_text, Style(), color.WithAlpha(1), PixelsPerUnit(), GlyphAtlas::Shared().Version()};
  _info = Typesetter(_text, *this).Set(GetRect().LocalRect(), _built.color, _built.pixelsPerUnit);
  onBeforeRender.Raise(_info);
  // Copied only after the handlers have run, and _info keeps its own mesh for Info.
  mesh = _info.mesh;
}

}  // namespace sandfin
