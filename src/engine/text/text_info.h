#pragma once

#include <string>

#include "engine/canvas/ui_mesh.h"

namespace sandfin {

/// One laid-out character. Tags have none; spaces and line breaks have one that is not visible.
struct CharacterInfo {
  char32_t character = 0;
  bool isVisible = false;
  int line = 0;
  Rect box;   ///< Round what is drawn of it, with its outline and shadow.
  Rect cell;  ///< Its advance by its line's height.

  /// Its own quads in the text's space, back to front: shadow, outline, and last its face.
  UiMesh mesh;
};

/// A stretch of characters inside a link tag.
struct LinkInfo {
  std::string id;
  int firstCharacter = 0;
  int characterCount = 0;
};

/// A text as it is laid out.
struct TextInfo {
  std::vector<CharacterInfo> characters;
  std::vector<LinkInfo> links;
  int lineCount = 0;
  float fontSize = 0;  ///< After shrinking to fit.
  Vec2 size{0};        ///< Of the block of lines.

  /// What the text draws. Clearing it before rendering leaves the characters' meshes as they are.
  UiMesh mesh;
};

}  // namespace sandfin
