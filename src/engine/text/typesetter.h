#pragma once

#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"

namespace sandfin {

/// Shapes a text once, and then breaks it into lines and places them.
class Typesetter {
 public:
  Typesetter(std::string_view text, const TextStyle& style);

  /// The size of the block of lines at the style's own font size, when it may be this wide.
  Vec2 Measure(float width) const { return Break(_style.size, width).size; }

  /// The records and the mesh of the text in a rectangle.
  TextInfo Set(const Rect& rect, Color color, float pixelsPerUnit) const;

 private:
  /// A character with its glyph; lengths are shares of the text's font size.
  struct Sort : StyledCharacter {
    const Font* font = nullptr;
    std::optional<std::uint32_t> glyph;
    float advance = 0;
    Vec2 offset{0};
  };

  struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;  ///< Without trailing spaces.
    float fontSize = 0;
  };

  struct Block {
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size{0};
    bool breaksWord = false;
  };

  void ShapeRun(int begin, int end);
  float AdvanceOf(int index, float fontSize) const;
  int LineEnd(int begin, float fontSize, float width, bool& breaksWord) const;
  Block Break(float fontSize, float width) const;
  Block Fit(Vec2 room) const;
  float HeightOf(const Line& line) const;
  UiMesh QuadsOf(const Sort& sort, Vec2 pen, float fontSize, Color color,
                 float pixelsPerUnit) const;

  const TextStyle& _style;
  const Font& _font;
  std::vector<Sort> _sorts;
  std::vector<LinkInfo> _links;
};

}  // namespace sandfin
