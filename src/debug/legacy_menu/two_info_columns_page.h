#pragma once

#include "debug/legacy_menu/tervane_debug_menu.h"

namespace sandfin {

/// A page whose information text stands in two columns side by side.
class TervaneDebugMenu_TwoInfoColumns : public TervaneDebugMenu {
 public:
  struct Side {
    Rect area;
    Rect textContentRect;
    Vec2 scrollPosition{0};
  };

  using TervaneDebugMenu::TervaneDebugMenu;

  void AddInfoTextFunction(DebugTextFunction left, DebugTextFunction right,
                           bool addTextRefreshButton);
  void RefreshText() override;

  std::string _secondColumnDebugInfo;
  Side _leftSide;
  Side _rightSide;

 private:
  void OnPreShow() override;

  /// Sizes a column's text area for its text.
  static void FitToText(Side& side, std::string_view text);

  DebugTextFunction _secondColoumTextFunction;
};

}  // namespace sandfin
