#pragma once

#include "debug/legacy_menu/tervane_debug_menu.h"

namespace sandfin {

/// How thick the legacy menu's scroll bars, sliders and their thumbs are.
struct DebugMenuSkin {
  static void Describe(Type<DebugMenuSkin>& type);

  float scrollBarThickness = 0;
  float sliderThickness = 0;
};

/// Owns the legacy menu's pages, the stack of those that are open, and their layout. It neither
/// opens nor draws them by itself.
class TervaneDebugMenuManager : public Component {
 public:
  static constexpr std::string_view DEBUG_MENU_VERSION = "1.0";
  static constexpr float TEXT_AREA_PADDING = 5;

  /// The monospaced font that comes with the game.
  static constexpr std::string_view MONOSPACE_FONT_NAME = "DejaVuSansMono";

  static void Describe(Type<TervaneDebugMenuManager>& type);

  // Root pages are listed on the main page, core pages on "CORE TECH".
  static void RegisterRootDebugMenu(const DebugPage& page);
  static void RegisterCoreDebugMenu(const DebugPage& page);
  static void UnregisterRootDebugMenu(const DebugPage& page);
  static void UnregisterCoreDebugMenu(const DebugPage& page);
  static void UnregisterRootDebugMenu(const std::string& menuName);
  static void UnregisterCoreDebugMenu(const std::string& menuName);
  static bool HasRootDebugMenu(const std::string& menuName);
  static void NavigateBack();

  static bool IsMenuLaunchInputHeld_Keyboard();
  static bool IsMenuLaunchInputHeld_TouchScreenOrKeyboard();
  static bool IsMenuLaunchInputHeld_AppleTV();

  /// Opens the main page, and keeps the pointer from the screens until the last page is left.
  void OnShow();
  void NavigateTo(const DebugPage& page);
  void NavigateToPrevious();
  void ExitAllMenus();
  bool _pIsShowing() const { return !_navigationStack.empty(); }
  DebugPage TopPage() const { return _pIsShowing() ? _navigationStack.back() : nullptr; }

  void RecalculateMenuSizes();

  /// From the top left of the button area.
  Rect GetButtonPosition(int position, const TervaneDebugMenu* page = nullptr) const;
  bool IsDpadUIButtonPressed(const TervaneDebugMenuButton&) const { return false; }
  int _pButtonColumnCountDefault() const { return std::max(_buttonColoumns, 1); }
  int _pButtonRowCountDefault() const { return std::max(_buttonRows, 1); }
  float _pVirtualSizeScale() const;
  int _pScrollBarWidth() const { return Scaled(_scrollBarWidth); }

  static inline Ref<TervaneDebugMenuManager> _pInstance;

  float _buttonSpacing = 5;
  GuiStyle _titleTextStyle;
  GuiStyle _infoTextStyle;
  GuiStyle _buttonTextStyle;
  DebugMenuSkin _debugMenuSkin;
  Rect _menuTitleArea;
  Rect _menuInfoDisplayArea;
  Rect _menuButtonArea;
  Rect _infoTextDisplayArea;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void ShowTopPage();
  int Scaled(float size) const { return static_cast<int>(_pVirtualSizeScale() * size); }

  static inline std::vector<DebugPage> _rootMenus;
  static inline std::vector<DebugPage> _coreMenus;

  float _virtualScreenHeight = 768;
  Rect _titleArea;  ///< The three areas are in shares of the screen.
  Rect _infoDisplayArea;
  Rect _buttonArea;
  int _buttonColoumns = 6;
  int _buttonRows = 4;
  float _scrollBarWidth = 20;
  float _holdTimeToShowMenu = 0;

  DebugPage _mainMenu;
  DebugPage _coreMenu;
  std::vector<DebugPage> _builtInCoreMenus;
  std::vector<DebugPage> _navigationStack;
  std::shared_ptr<Texture> _blackPixel;
  float _titleTextFontHeight = -1;
  float _infoTextFontHeight = -1;
  float _buttonTextFont = -1;
};

}  // namespace sandfin
