#pragma once

#include <imgui.h>

#include <map>

#include "engine/gui/gui.h"

namespace sandfin {

/// Joins Dear ImGui to the engine's input, fonts and renderer. Only this folder includes it.
class GuiContext {
 public:
  /// Made on first use.
  static GuiContext& Get();

  /// The same, with this frame's controls begun.
  static GuiContext& Open();

  // The steps of the frame loop, which do nothing until something has used the context.
  static void RunPass();
  static void Draw();
  static void Shutdown();

  GuiContext();
  ~GuiContext();

  /// The atlas cannot change during a pass, so there another font stands in for a new one.
  ImFont& FontFor(const GuiStyle& style);

  /// Keeps the texture until it has been drawn.
  ImTextureID Use(std::shared_ptr<Texture> texture);

  /// Controls are told apart by their order, since their texts may be equal.
  int NextId() { return ++_lastId; }

  Vec2 origin{0};  ///< Where the controls' (0, 0) is on the screen.

 private:
  void Begin();
  void BuildAtlas();

  std::map<std::pair<std::string, int>, ImFont*> _fonts;  ///< By name and size; null until built.
  std::shared_ptr<Texture> _atlas;
  std::vector<std::shared_ptr<Texture>> _pictures;
  int _lastId = 0;
  bool _isOpen = false;
  bool _hasPicture = false;
};

}  // namespace sandfin
