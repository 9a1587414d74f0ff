/*
 * Draws the active screen flows as columns of text boxes. The facade places one column for each
 * flow, and the flow fills it with its title, its current screen or the two in transition, and its
 * history from the last entry back.
 */
#include "engine/gui/gui.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_flow.h"

namespace sandfin {

void ScreenFlow::DebugRender(int leftX, int topY, int columnWidth, int lineHeight,
                             const GuiStyle* guiStyle) const {
  const GuiStyle style = guiStyle ? *guiStyle : GuiStyle();
  int y = topY;
  const auto box = [&](std::string_view text, int advance) {
    Gui::Box(Rect(leftX, y, columnWidth, lineHeight), text, style);
    y += advance;
  };
  const auto nameOf = [](Ref<ScreenBase> screen) { return screen ? screen->Name() : ""; };

  box(Format("SCREEN FLOW {}", _screenFlowID), 2 * lineHeight);
  if (_pIsTransitioning()) {
    // Both branches leave the history at the same height. With lines of 25, the pair sits at 38
    // and 63 below the top instead of one box at 50, and the history starts at 100 either way.
    y -= lineHeight / 2;
    box(nameOf(_screenTransition._pScreenIn()), lineHeight);
    box(nameOf(_screenTransition._pScreenOut()), lineHeight / 2 + lineHeight);
  } else {
    box(nameOf(_currentScreen), 2 * lineHeight);
  }
  for (auto screen = _screenHistory.rbegin(); screen != _screenHistory.rend(); ++screen) {
    box(*screen ? nameOf(*screen) : "null", lineHeight);
  }
}

void ScreenFacade::DebugRender() const {
  constexpr int kLeftX = 25, kTopY = 25, kColumnWidth = 180, kLineHeight = 25;
  Gui::Box({kLeftX, kTopY, 4 * kColumnWidth, kLineHeight}, _pCurrentLocation());
  int x = kLeftX;
  for (const Flow& flow : _activeScreenFlows) {
    flow->DebugRender(x, kTopY + 3 * kLineHeight, kColumnWidth, kLineHeight);
    x += kColumnWidth;
  }
}

}  // namespace sandfin
