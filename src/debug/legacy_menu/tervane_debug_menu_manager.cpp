/*
 * Keeps the registered debug pages and a stack of the open ones, whose last entry is the page in
 * front. OnCreate claims the single instance; OnFirstFrame builds the pages and records the
 * unscaled font sizes, so it must have run before OnShow. OnShow fills the main and core pages
 * from the two static lists and opens the main one, after which NavigateTo and NavigateToPrevious
 * push and pop. The layout is derived from the screen size and handed on to the open pages.
 */
#include "debug/legacy_menu/tervane_debug_menu_manager.h"

#include "debug/legacy_menu/built_in_pages.h"
#include "debug/profiler/main_profiler.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/render/texture.h"
#include "framework/utility/collection_extensions.h"
#include "ui/input/canvas_input_blocker.h"

namespace sandfin {
namespace {

using Manager = TervaneDebugMenuManager;

// Compares with the title a page has now. A page that puts its current path in its title is found
// only under that full text.
auto FindByTitle(std::vector<DebugPage>& pages, const std::string& title) {
  return std::ranges::find(pages, title, &TervaneDebugMenu::_debugMenuName);
}

void RemoveByTitle(std::vector<DebugPage>& pages, const std::string& title) {
  if (const auto page = FindByTitle(pages, title); page != pages.end()) pages.erase(page);
}

}  // namespace

void DebugMenuSkin::Describe(Type<DebugMenuSkin>& type) {
  type.Field("scrollBarThickness", &DebugMenuSkin::scrollBarThickness)
      .Field("sliderThickness", &DebugMenuSkin::sliderThickness);
}

// The names are plain strings, so renaming a member leaves its described name as it was. The
// skin's two values are overwritten by RecalculateMenuSizes.
void Manager::Describe(Type<Manager>& type) {
  type.Field("_virtualScreenHeight", &Manager::_virtualScreenHeight)
      .Field("_titleArea", &Manager::_titleArea)
      .Field("_infoDisplayArea", &Manager::_infoDisplayArea)
      .Field("_buttonArea", &Manager::_buttonArea)
      .Field("_buttonColoumns", &Manager::_buttonColoumns)
      .Field("_buttonRows", &Manager::_buttonRows)
      .Field("_buttonSpacing", &Manager::_buttonSpacing)
      .Field("_scrollBarWidth", &Manager::_scrollBarWidth)
      .Field("_holdTimeToShowMenu", &Manager::_holdTimeToShowMenu)
      .Field("_titleTextStyle", &Manager::_titleTextStyle)
      .Field("_infoTextStyle", &Manager::_infoTextStyle)
      .Field("_buttonTextStyle", &Manager::_buttonTextStyle)
      .Field("_debugMenuSkin", &Manager::_debugMenuSkin);
}

// The lists are static, so pages can register before the manager exists. A page registered while
// the menu is open gets its button the next time OnShow runs.
void Manager::RegisterRootDebugMenu(const DebugPage& page) {
  ListExtensions::SafeAdd(_rootMenus, page);
}

void Manager::RegisterCoreDebugMenu(const DebugPage& page) {
  ListExtensions::SafeAdd(_coreMenus, page);
}

void Manager::UnregisterRootDebugMenu(const DebugPage& page) { std::erase(_rootMenus, page); }

void Manager::UnregisterCoreDebugMenu(const DebugPage& page) { std::erase(_coreMenus, page); }

void Manager::UnregisterRootDebugMenu(const std::string& menuName) {
  RemoveByTitle(_rootMenus, menuName);
}

void Manager::UnregisterCoreDebugMenu(const std::string& menuName) {
  RemoveByTitle(_coreMenus, menuName);
}

bool Manager::HasRootDebugMenu(const std::string& menuName) {
  return FindByTitle(_rootMenus, menuName) != _rootMenus.end();
}

bool Manager::IsMenuLaunchInputHeld_Keyboard() { return Input::IsKeyHeld(Key::F12); }

bool Manager::IsMenuLaunchInputHeld_TouchScreenOrKeyboard() {
  // Exactly three touches count; a fourth finger ends the hold.
  return Input::Touches().size() == 3 || IsMenuLaunchInputHeld_Keyboard();
}

bool Manager::IsMenuLaunchInputHeld_AppleTV() {
  constexpr float kFaceDown = 0.866F;
  return ThisDevice().hasGyroscope && Input::Acceleration().z > kFaceDown;
}

void Manager::OnCreate() {
  if (_pInstance) {
    Log::Error("[TervaneDebugMenuManager] Singleton instance already exists");
    // Leaves before _pInstance is assigned, so the first instance stays in charge.
    return Destroy(this);
  }
  _pInstance = this;
  Owner().KeepAcrossScenes();
}

void Manager::OnFirstFrame() {
  if (_pInstance.Get() != this) return;
  _infoTextStyle.font = MONOSPACE_FONT_NAME;
  _mainMenu = std::make_shared<TervaneDebugMenu_MainMenu>("MAIN DEBUG MENU");
  _coreMenu = std::make_shared<TervaneDebugMenu>("CORE TECH");
  RegisterRootDebugMenu(_coreMenu);
  _builtInCoreMenus = MakeCorePages();
  for (const DebugPage& page : _builtInCoreMenus) RegisterCoreDebugMenu(page);

  _blackPixel = std::make_shared<Texture>(Bitmap{{1, 1}, {Color32::From(kBlack)}});
  // RecalculateMenuSizes overwrites the styles' sizes with scaled ones, so the originals are saved
  // first. Otherwise a size of 20 at scale 2 would become 40, then 80 on the next call.
  _titleTextFontHeight = _titleTextStyle.fontSize;
  _infoTextFontHeight = _infoTextStyle.fontSize;
  _buttonTextFont = _buttonTextStyle.fontSize;
  RecalculateMenuSizes();
}

void Manager::OnDestroy() {
  // A duplicate that never built its pages has a null _coreMenu and an empty list here, so it
  // doesn't take away those of the first instance.
  UnregisterRootDebugMenu(_coreMenu);
  for (const DebugPage& page : _builtInCoreMenus) UnregisterCoreDebugMenu(page);
}

void Manager::OnShow() {
  // The buttons are rebuilt at each opening, which picks up pages registered or removed since the
  // last one.
  _mainMenu->RemoveAllButtons();
  _coreMenu->RemoveAllButtons();
  const auto isProfiling = [] { return MainProfiler::_pInstance()->_pIsEnabled(); };
  _coreMenu->NewButton([=] { return isProfiling() ? "PROFILER [X]" : "PROFILER [ ]"; },
                       [=] { MainProfiler::_pInstance()->_pIsEnabled(!isProfiling()); });
  for (const DebugPage& page : _rootMenus) _mainMenu->NewButton(page);
  for (const DebugPage& page : _coreMenus) _coreMenu->NewButton(page);
  NavigateTo(_mainMenu);
  CanvasInputBlocker::RequestInputBlocked(true, this);
}

void Manager::NavigateBack() {
  if (_pInstance) _pInstance->NavigateToPrevious();
}

void Manager::NavigateTo(const DebugPage& page) {
  // The page underneath isn't hidden. It stays on the stack and gets another Show once it is
  // uncovered.
  _navigationStack.push_back(page);
  ShowTopPage();
}

void Manager::NavigateToPrevious() {
  if (!_pIsShowing()) return;
  TopPage()->Hide();
  _navigationStack.pop_back();
  // Input stays blocked while a page remains. From main and core, the first call shows main again
  // and the second empties the stack and releases the input.
  if (_pIsShowing()) return ShowTopPage();
  CanvasInputBlocker::RequestInputBlocked(false, this);
}

// Leaves page by page, so each lower page is shown once more before it is hidden in turn.
void Manager::ExitAllMenus() {
  while (_pIsShowing()) NavigateToPrevious();
}

void Manager::ShowTopPage() {
  // The depth is the page's first position in the stack: 0 for the main page, and still 0 if the
  // main page is opened again on top.
  TopPage()->Show(std::ranges::find(_navigationStack, TopPage()) - _navigationStack.begin());
}

// With the default height of 768, a screen 1536 high gives 2, and a scroll bar of 20 becomes 40.
float Manager::_pVirtualSizeScale() const { return Display::Size().y / _virtualScreenHeight; }

// Must run again when the screen size changes, as the results are stored. The pages come last
// because they measure with the areas, font and scroll bar width set above. Pages that aren't open
// are left out and catch up in Show.
void Manager::RecalculateMenuSizes() {
  _menuTitleArea = Gui::ShareOfScreen(_titleArea);
  _menuInfoDisplayArea = Gui::ShareOfScreen(_infoDisplayArea);
  _menuButtonArea = Gui::ShareOfScreen(_buttonArea);
  _infoTextDisplayArea = Rect::FromCorners(_menuInfoDisplayArea.Min() + TEXT_AREA_PADDING,
                                           _menuInfoDisplayArea.Max() - TEXT_AREA_PADDING);
  _titleTextStyle.fontSize = Scaled(_titleTextFontHeight);
  _infoTextStyle.fontSize = Scaled(_infoTextFontHeight);
  _buttonTextStyle.fontSize = Scaled(_buttonTextFont);
  _debugMenuSkin.scrollBarThickness = _debugMenuSkin.sliderThickness = _pScrollBarWidth();
  for (const DebugPage& page : _navigationStack) page->RecalculateSizes();
}

// In an area of 605 by 405 with 6 columns, 4 rows and a spacing of 5, a button is (605 - 35) / 6 =
// 95 wide and (405 - 25) / 4 = 95 high. Position 7 is column 1 of row 1, at 105, 105. The row
// count sets only the height: position 24 starts at y 405, below the visible area, and is reached
// by scrolling.
Rect Manager::GetButtonPosition(int position, const TervaneDebugMenu* page) const {
  const int columns = page ? page->_pColumnCount() : _pButtonColumnCountDefault();
  const Vec2 grid(columns, page ? page->_pRowCount() : _pButtonRowCountDefault());
  const Vec2 size = (_menuButtonArea.Size() - _buttonSpacing * (grid + 1.F)) / grid;
  const Vec2 corner =
      _buttonSpacing + (size + _buttonSpacing) * Vec2(position % columns, position / columns);
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace sandfin
