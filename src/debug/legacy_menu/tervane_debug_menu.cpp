/*
 * Keeps a page's buttons, text and content areas in step with each other and with the manager's
 * layout. Changing the buttons recomputes their area, while Show lets the page prepare, measures
 * it and then has its buttons update their labels. The text comes from a stored function that
 * RefreshText runs. Measuring is skipped while there is no manager, so a page can be built before
 * one exists.
 */
#include "debug/legacy_menu/tervane_debug_menu.h"

#include "debug/legacy_menu/tervane_debug_menu_manager.h"
#include "framework/utility/collection_extensions.h"

namespace sandfin {
namespace {

Ref<TervaneDebugMenuManager> Manager() { return TervaneDebugMenuManager::_pInstance; }

}  // namespace

TervaneDebugMenuButton::TervaneDebugMenuButton(TervaneDebugMenu& page, std::string text,
                                               std::function<void()> onPress)
    : _parentMenu(page),
      _buttonId(page.GenerateButtonId()),
      _buttonText(std::move(text)),
      _onPress(std::move(onPress)) {}

TervaneDebugMenuButton::TervaneDebugMenuButton(TervaneDebugMenu& page, DebugTextFunction getText,
                                               std::function<void()> onPress)
    : TervaneDebugMenuButton(page, std::string(), std::move(onPress)) {
  _getButtonText = std::move(getText);
}

// The label is a copy of the target's title at this moment and doesn't follow later changes. The
// target must not be null, as its title is read here.
TervaneDebugMenuButton::TervaneDebugMenuButton(TervaneDebugMenu& page, const DebugPage& target)
    : TervaneDebugMenuButton(page, target->_debugMenuName, {}) {
  _navigateToOnPress = target;
}

void TervaneDebugMenuButton::OnShow() {
  if (_getButtonText) _buttonText = _getButtonText();
}

TervaneDebugMenu::TervaneDebugMenu(std::string title, bool continuouslyRefreshInfoText)
    : _debugMenuName(std::move(title)), _pContinuouslyRefreshInfoText(continuouslyRefreshInfoText) {
  RemoveAllButtons();
}

void TervaneDebugMenu::AddButton(const PageButton& button) {
  // A button that wasn't added needs neither a new layout nor OnShow.
  if (!ListExtensions::SafeAdd(_debugMenuButtons, button)) return;
  RecalculateButtonRect();
  // Show has already gone through the buttons of an open page, so a late one must fetch its label
  // here.
  if (_isShowing) button->OnShow();
}

void TervaneDebugMenu::RemoveButton(const PageButton& button) {
  // Compares with a copy, because the argument may refer to an element of the very list that erase
  // is shifting.
  if (std::erase(_debugMenuButtons, PageButton(button)) > 0) RecalculateButtonRect();
}

void TervaneDebugMenu::RemoveButtons(std::vector<PageButton>& buttons) {
  for (const PageButton& button : std::exchange(buttons, {})) RemoveButton(button);
}

void TervaneDebugMenu::RemoveAllButtons() {
  _debugMenuButtons.clear();
  // The label is a function, so a page can set its override after construction and still have it
  // appear at the next Show.
  NewButton([this] { return _pBackButtonText(); }, TervaneDebugMenuManager::NavigateBack);
}

void TervaneDebugMenu::AddInfoTextFunction(DebugTextFunction textAreaFunction,
                                           bool addTextRefreshButton) {
  _refreshTextAreaFunction = std::move(textAreaFunction);
  if (addTextRefreshButton) NewButton("Refresh Info", [this] { RefreshText(); });
}

void TervaneDebugMenu::_pInfoText(const std::string& text) {
  DebugTextFunction usual = std::exchange(_refreshTextAreaFunction, [&] { return text; });
  RefreshText();
  _refreshTextAreaFunction = std::move(usual);
}

void TervaneDebugMenu::Show(int menuDepth) {
  // Runs before the sizes and labels are worked out, so buttons that a page makes here are
  // included in both.
  OnPreShow();
  _isShowing = true;
  RecalculateSizes();
  // Goes through a copy, so a label function that adds or removes buttons can't upset the loop.
  for (const PageButton& button : std::vector(_debugMenuButtons)) button->OnShow();
  _menuDepth = menuDepth;
  OnShown();
  _onShown.Raise(*this);
}

void TervaneDebugMenu::Hide() {
  _isShowing = false;
  _menuDepth = -1;
  OnHidden();
  _onHidden.Raise(*this);
}

void TervaneDebugMenu::RecalculateSizes() {
  // Any recalculation scrolls the page back to the top, including the one made when it is shown
  // again.
  _infoScrollPosition = _buttonScrollPosition = Vec2(0);
  RefreshText();
  RecalculateButtonRect();
}

void TervaneDebugMenu::RefreshText() {
  if (_refreshTextAreaFunction) {
    _debugText = _refreshTextAreaFunction();
    _hasTextDefined = true;
  }
  // The text is already stored by now; without a manager only its measuring is left for a later
  // call.
  if (!Manager()) return;
  _textContentRect = BesideScrollBar(Manager()->_infoTextDisplayArea);
  if (!_hasTextDefined) return;
  const Vec2 size = Gui::Measure(_debugText, Manager()->_infoTextStyle);
  _textContentRect.width = size.x + 1;
  _textContentRect.height = size.y;
}

void TervaneDebugMenu::RecalculateButtonRect() {
  if (!Manager()) return;
  // The first row is the widest, and the last button the lowest.
  const int last = std::max<int>(std::ssize(_debugMenuButtons), 1) - 1;
  const auto cell = [this](int position) { return Manager()->GetButtonPosition(position, this); };
  // With 6 columns and 8 buttons, the right edge comes from cell 5 and the bottom from cell 7 in
  // the second row. With no buttons, both come from cell 0.
  const Vec2 end(cell(std::min(last, _pColumnCount() - 1)).Max().x, cell(last).Max().y);
  _buttonRect = BesideScrollBar(Rect::FromCorners(cell(0).Min(), end));
}

std::string TervaneDebugMenu::GenerateButtonId() {
  return Format("{}_Button_{}", _debugMenuName, _buttonIdGenerator._pNew());
}

// Needs a manager unless the page has a single column, so callers check for one first.
int TervaneDebugMenu::_pColumnCount() const {
  return _pIsSingleColumn ? 1 : Manager()->_pButtonColumnCountDefault();
}

int TervaneDebugMenu::_pRowCount() const { return Manager()->_pButtonRowCountDefault(); }

std::string TervaneDebugMenu::_pBackButtonText() const {
  return _pOverrideBackButtonText.empty() ? "..." : _pOverrideBackButtonText;
}

Rect TervaneDebugMenu::BesideScrollBar(Rect area) {
  constexpr float kGap = 5;
  area.width -= Manager()->_pScrollBarWidth() + kGap;
  return area;
}

}  // namespace sandfin
