/*
 * Puts two texts next to each other on one page: the base class handles the left one, and a second
 * text function supplies the right. OnPreShow gives each column half of the manager's text area,
 * and RefreshText fetches the right text and measures both against those halves.
 */
#include "debug/legacy_menu/two_info_columns_page.h"

#include "debug/legacy_menu/tervane_debug_menu_manager.h"

namespace sandfin {

void TervaneDebugMenu_TwoInfoColumns::AddInfoTextFunction(DebugTextFunction left,
                                                          DebugTextFunction right,
                                                          bool addTextRefreshButton) {
  _secondColoumTextFunction = std::move(right);
  TervaneDebugMenu::AddInfoTextFunction(std::move(left), addTextRefreshButton);
}

void TervaneDebugMenu_TwoInfoColumns::OnPreShow() {
  if (!TervaneDebugMenuManager::_pInstance) return;
  Rect half = TervaneDebugMenuManager::_pInstance->_infoTextDisplayArea;
  half.width /= 2;
  _leftSide.area = _rightSide.area = half;
  // Both columns start as the same half, so only the right one moves: an area 800 wide at x 10
  // gives columns at 10 and 410.
  _rightSide.area.x += half.width;
}

void TervaneDebugMenu_TwoInfoColumns::RefreshText() {
  if (_secondColoumTextFunction) _secondColumnDebugInfo = _secondColoumTextFunction();
  TervaneDebugMenu::RefreshText();
  if (!TervaneDebugMenuManager::_pInstance) return;
  FitToText(_leftSide, _debugText);
  FitToText(_rightSide, _secondColumnDebugInfo);
}

void TervaneDebugMenu_TwoInfoColumns::FitToText(Side& side, std::string_view text) {
  GuiStyle style = TervaneDebugMenuManager::_pInstance->_infoTextStyle;
  style.wrap = true;
  // The width comes first, since the text wraps at it and the height follows from that.
  side.textContentRect = BesideScrollBar(side.area);
  side.textContentRect.height = Gui::Measure(text, style, side.textContentRect.width).y;
}

}  // namespace sandfin
