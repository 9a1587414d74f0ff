#pragma once

#include "engine/text/text_info.h"

namespace sandfin {

/// A character with what the tags round it ask for.
struct StyledCharacter {
  char32_t character = 0;
  float scale = 1;  ///< Of the text's font size.
  std::optional<Color> color;
};

struct MarkedUpText {
  std::vector<StyledCharacter> characters;
  std::vector<LinkInfo> links;
};

/// Takes the tags out of a text. One that is never closed holds to the end.
MarkedUpText ParseMarkup(std::string_view text, float fontSize, bool readTags);

}  // namespace sandfin
